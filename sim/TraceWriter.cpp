/*
 * Gathers the fields of each event into an insertion-ordered JSON object and leaves the rest to
 * Write, which puts the stamp in front and hands the finished text to the line writer. The order
 * in which a method adds fields is therefore their order in the trace. All records share the last
 * stamp and the line writer's failure state.
 */
#include "sim/TraceWriter.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace Sim {

using Json = nlohmann::ordered_json;

namespace {

Json ToJson(const TraceValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value.Value());
}

}  // namespace

void TraceWriter::Page(std::string_view pageClass, PageEvent event) {
    Write("page", {{"page", pageClass}, {"event", MVC::App::Navigation::ToString(event)}});
}

void TraceWriter::Log(Engine::LogLevel level, std::string_view text) {
    Write("log", {{"level", Engine::ToString(level)}, {"text", text}});
}

void TraceWriter::Analytics(const AnalyticsCall& call) {
    // A list of two-element arrays, since names may repeat: a=1, a=2 becomes [["a",1],["a",2]],
    // where an object would hold a single "a". Starting from array() makes an empty list [] and
    // not null.
    Json pairs = Json::array();
    for (const auto& [key, value] : call.params) pairs.push_back(Json::array({key, ToJson(value)}));
    Json fields = {{"op", ToString(call.op)}, {"name", call.name}};
    if (call.op == AnalyticsOp::Screen) fields["class"] = call.screenClass;
    fields["params"] = std::move(pairs);
    Write("analytics", std::move(fields));
}

void TraceWriter::Tap(std::string_view target, std::optional<std::string_view> receiver) {
    Write("tap", {{"target", target}, {"receiver", receiver ? Json(*receiver) : Json(nullptr)}});
}

void TraceWriter::Link(std::string_view url) { Write("link", {{"url", url}}); }

void TraceWriter::Native(const NativeCall& call) {
    Json values = Json::array();
    for (const auto& [type, value] : call.args) values.push_back({{"type", type}, {"value", ToJson(value)}});
    Write("native", {{"class", call.className}, {"method", call.method}, {"args", std::move(values)}});
}

void TraceWriter::Setting(std::string_view key, int value) { Write("setting", {{"key", key}, {"value", value}}); }

void TraceWriter::File(std::string_view path) { Write("file", {{"path", path}}); }

// The empty object matters: Write merges the fields with update, which throws on a default, null
// Json.
void TraceWriter::Quit() { Write("quit", Json::object()); }

void TraceWriter::Plane(std::string_view event, std::uint64_t id, std::string_view alignment,
                        std::string_view surface) {
    Write("ar", {{"event", event}, {"plane", id}, {"alignment", alignment}, {"surface", surface}});
}

void TraceWriter::SessionReset() { Write("ar", {{"event", "reset"}}); }
void TraceWriter::Permission(std::string_view name, std::string_view answer) {
    Write("permission", {{"name", name}, {"answer", answer}});
}

void TraceWriter::LocationStart(float desiredAccuracyInMeters, float updateDistanceInMeters) {
    Write("location",
          {{"event", "start"}, {"accuracy", desiredAccuracyInMeters}, {"updateDistance", updateDistanceInMeters}});
}

void TraceWriter::LocationStop() { Write("location", {{"event", "stop"}}); }

void TraceWriter::LocationStatus(Engine::LocationServiceStatus status, const Engine::LocationFix& fix) {
    Json fields = {{"event", "status"}, {"status", Engine::ToString(status)}};
    // Any other status leaves both keys out, so a reader must not expect a position there.
    if (status == Engine::LocationServiceStatus::Running) {
        fields["latitude"] = fix.latitude;
        fields["longitude"] = fix.longitude;
    }
    Write("location", std::move(fields));
}

void TraceWriter::Expect(int line, bool ok, std::string_view message) {
    Json fields = {{"line", line}, {"ok", ok}};
    if (!ok) fields["message"] = message;
    Write("expect", std::move(fields));
}

void TraceWriter::Write(std::string_view kind, Json fields) {
    if (lines_.Failure()) return;
    // Without a clock both members keep their previous values, which become the stamp.
    if (clock_) std::tie(frame_, time_) = clock_();
    Json record = {{"frame", frame_}, {"time", time_}, {"kind", kind}};
    // The fields land after the three stamp keys; one named "frame", "time" or "kind" would
    // overwrite the stamp's value.
    record.update(fields);
    // Indent -1 keeps the record on one line, with line breaks inside text escaped. The replace
    // handler is needed because dump otherwise throws on invalid UTF-8.
    lines_.Write(record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace Sim
