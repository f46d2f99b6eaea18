/*
 * Plays the Java side of the app's native calls with a table from handles to class names.
 * Construct and Call first record what was asked, then match it against the signatures known here,
 * and throw NativeError when nothing fits. A matching call goes on to Keep, which checks the file
 * and copies it into the output folder. An object must come from CurrentActivity or Construct
 * before it can be called or passed, because ClassOf looks its handle up in the table.
 */
#include "sim/SimNativeBridge.h"

#include "engine/content/PersistentFile.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <optional>
#include <system_error>
#include <type_traits>

namespace Sim {

namespace {

using Engine::NativeArg;

enum class Param { String, Int, Object };

// A null reference passes for a string or an object, as in Java.
bool Fits(const std::vector<NativeArg>& args, std::initializer_list<Param> params) {
    // Equal counts keep the parameter iterator, stepped once per argument, from running past the
    // end.
    if (args.size() != params.size()) return false;
    auto param = params.begin();
    for (const NativeArg& arg : args) {
        const bool fits = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // Only the branch for the argument's own type is compiled in. A Java int is a
                // primitive, so null fits String and Object but not Int.
                if constexpr (std::is_same_v<T, std::nullptr_t>) return *param != Param::Int;
                if constexpr (std::is_same_v<T, std::string>) return *param == Param::String;
                if constexpr (std::is_same_v<T, int>) return *param == Param::Int;
                if constexpr (std::is_same_v<T, Engine::NativeObject>) return *param == Param::Object;
            },
            arg);
        if (!fits) return false;
        ++param;
    }
    return true;
}

}  // namespace

SimNativeBridge::SimNativeBridge(std::filesystem::path outDir) : outDir_(std::move(outDir)) {
    // The activity takes handle 1 and constructed objects count up from 2; handles are not reused,
    // so an entry in the table keeps its meaning.
    activity_ = {next_++};
    classes_[activity_.handle] = ActivityClass;
}

Engine::NativeObject SimNativeBridge::CurrentActivity() { return activity_; }

Engine::NativeObject SimNativeBridge::Construct(const std::string& className, const std::vector<NativeArg>& args) {
    Record(className, "<init>", args);
    if (className != ShareClass) throw Engine::NativeError("java.lang.ClassNotFoundException: " + className);
    if (!Fits(args, {Param::Object})) {
        throw Engine::NativeError(
            fmt::format("java.lang.NoSuchMethodError: {} has no constructor for these arguments; it takes the activity",
                        className));
    }
    const Engine::NativeObject object{next_++};
    classes_[object.handle] = className;
    return object;
}

void SimNativeBridge::Call(const Engine::NativeObject& object, const std::string& method,
                           const std::vector<NativeArg>& args) {
    const std::string& className = ClassOf(object);
    Record(className, method, args);
    // Fits lets null pass as a String, so the file argument, third here and first below, is tested
    // once more: std::get on a null would throw std::bad_variant_access instead of a NativeError.
    if (className == ShareClass && method == "share" &&
        Fits(args, {Param::String, Param::String, Param::String, Param::String, Param::Int}) &&
        std::holds_alternative<std::string>(args[2])) {
        Keep(method, std::get<std::string>(args[2]), "shared");
    } else if (className == ShareClass && method == "addToPublicMediaAndView" && Fits(args, {Param::String}) &&
               std::holds_alternative<std::string>(args[0])) {
        Keep(method, std::get<std::string>(args[0]), "gallery");
    } else {
        throw Engine::NativeError(
            fmt::format("java.lang.NoSuchMethodError: {}.{} for these {} arguments", className, method, args.size()));
    }
}

void SimNativeBridge::Record(std::string_view className, std::string_view method, const std::vector<NativeArg>& args) {
    NativeCall call{std::string(className), std::string(method), {}};
    for (const NativeArg& arg : args) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) call.args.emplace_back("null", nullptr);
                if constexpr (std::is_same_v<T, std::string>) call.args.emplace_back("String", value);
                if constexpr (std::is_same_v<T, int>) call.args.emplace_back("int", value);
                if constexpr (std::is_same_v<T, Engine::NativeObject>) {
                    // An object is kept as its class name and handle, so the activity shows as
                    // android.app.Activity with 1.
                    call.args.emplace_back(ClassOf(value), static_cast<std::int64_t>(value.handle));
                }
            },
            arg);
    }
    calls_.push_back(std::move(call));
    // Handlers already find the call in Calls(). The reference points into the vector, so it must
    // not be held: a later record can move the elements.
    OnCall.Invoke(calls_.back());
}

const std::string& SimNativeBridge::ClassOf(const Engine::NativeObject& object) const {
    const auto found = classes_.find(object.handle);
    if (found == classes_.end()) {
        throw Engine::NativeError(fmt::format("no native object with handle {}", object.handle));
    }
    return found->second;
}

void SimNativeBridge::Keep(const std::string& method, const std::string& file, std::string_view folder) const {
    const std::filesystem::path from(file);
    std::error_code error;
    // Checked before the output folder, so a missing file fails the call even when no copies are
    // kept.
    if (!std::filesystem::is_regular_file(from, error)) {
        throw Engine::NativeError(
            fmt::format("java.io.FileNotFoundException: {}.{}: {} is not a file", ShareClass, method, file));
    }
    if (outDir_.empty()) return;
    // Only the file name is carried over: a/photo.png and b/photo.png, both shared, end up as the
    // same shared/photo.png, the later replacing the earlier.
    const std::filesystem::path to = outDir_ / folder / from.filename();
    // Whole or not at all: a copy cut short (a full disk) must not take the place of a good one.
    const Engine::PersistentFile::ReadResult read =
        Engine::PersistentFile(from.parent_path(), from.filename().string()).Read();
    std::optional<std::string> failure;
    if (read.missing || read.error) {
        // The file can vanish between the check above and this read. The error text is read only
        // when the file is not missing, where the condition guarantees it is set.
        failure = fmt::format("reading it failed: {}", read.missing ? "it is gone" : *read.error);
    } else {
        failure = Engine::PersistentFile(to.parent_path(), to.filename().string()).Replace(read.text);
    }
    if (failure) {
        throw Engine::NativeError(
            fmt::format("{}.{}: cannot keep a copy of {} as {}: {}", ShareClass, method, file, to.string(), *failure));
    }
}

}  // namespace Sim
