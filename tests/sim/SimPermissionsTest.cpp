/*
 * Checks how the simulated user answers permission requests. The cases set the answers by script,
 * ask twice with the back key, and compare the trace's permission records and the state the phone
 * ends in. The other two tests call the phone's permissions directly between counted frames, to
 * see when the dialog opens and closes.
 */
#include "SimFixture.h"

#include "engine/device/PermissionsDevice.h"
#include "engine/device/Platform.h"

namespace Sim::Testing {
namespace {

// The scripts' short word "location" stands for this full name, and the records carry the full
// one.
constexpr const char* Location = "android.permission.ACCESS_COARSE_LOCATION";

// The back key asks for the location permission, as the store search does.
class PermissionAsker : public Engine::Component {
protected:
    void OnGUI(const Engine::GuiEvent& event) override {
        // The request is made even when the permission is held, so both back keys of a case leave
        // a record.
        if (event.key == "escape") Engine::Platform::Get<Engine::PermissionsDevice>().RequestUserPermission(Location);
    }
};

class SimPermissionsTest : public SimFixture {
protected:
    SimPermissionsTest() {
        AddScene("asker", [](Engine::Scene& scene) { scene.CreateObject("Asker").AddComponent<PermissionAsker>(); });
    }

    // Asks the phone and not the trace, so a case also checks that the state agrees with the
    // recorded answers.
    bool Held() const { return phone_.Permissions().HasUserAuthorizedPermission(Location); }
};

struct PermissionCase {
    std::string name;
    std::string setUp;                 // lines before the scene starts
    std::vector<std::string> answers;  // to two requests a second apart
    bool heldAfter;
};

void PrintTo(const PermissionCase& c, std::ostream* out) { *out << c.name; }

class SimPermissionsCaseTest : public SimPermissionsTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(SimPermissionsCaseTest, TheUserAnswersEachRequestAsTheScriptSays) {
    // Each wait of 1 s outlasts the half second a dialog stays open, so the first request is
    // answered before the second is made.
    ASSERT_EQ(Play(GetParam().setUp + "start asker\nback\nwait 1\nback\nwait 1\n"), RunStatus::Passed) << report_.str();
    std::vector<std::string> answers;
    for (const nlohmann::json& record : TraceRecords("permission")) {
        EXPECT_EQ(record["name"], Location);
        answers.push_back(record["answer"].get<std::string>());
    }
    EXPECT_EQ(answers, GetParam().answers);
    EXPECT_EQ(Held(), GetParam().heldAfter);
}

// An ask-deny answer is used up by one request: the first is denied, the second falls back to the
// default grant, and the permission ends up held. After ask-grant the second request is granted
// because the permission is held by then, although the earlier line said denied.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimPermissionsCaseTest,
    testing::Values(
        PermissionCase{"by_default_the_user_grants", "", {"granted", "granted"}, true},
        PermissionCase{"granted_already", "permission location granted\n", {"granted", "granted"}, true},
        PermissionCase{"denied_every_request_is_refused", "permission location denied\n", {"denied", "denied"}, false},
        PermissionCase{
            "ask_deny_refuses_the_next_request_only", "permission location ask-deny\n", {"denied", "granted"}, true},
        PermissionCase{"ask_grant_after_denied_grants_the_next_request_only",
                       "permission location denied\npermission location ask-grant\n",
                       {"granted", "granted"},
                       true},
        PermissionCase{"granted_then_ask_deny_takes_it_back",
                       "permission " + std::string(Location) + " granted\npermission location ask-deny\n",
                       {"denied", "granted"},
                       true}));

TEST_F(SimPermissionsTest, TheDialogIsAnsweredHalfASecondAfterItOpensAndAHeldPermissionAtOnce) {
    Session& session = MakeSession();
    session.Load("asker");
    session.RunFrame();
    SimPermissions& permissions = phone_.Permissions();
    EXPECT_FALSE(permissions.IsRequestOpen(Location));
    permissions.RequestUserPermission(Location);
    // At 60 frames a second, 29 frames are 0.483 s, just short of the half second; the next frame
    // reaches it.
    session.RunFrames(29);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(permissions.IsRequestOpen(Location));
    EXPECT_FALSE(permissions.IsRequestOpen("android.permission.CAMERA"));
    session.RunFrame();
    EXPECT_TRUE(Held());
    EXPECT_FALSE(permissions.IsRequestOpen(Location));
    ASSERT_EQ(TraceRecords("permission").size(), 1u);

    // No frame runs between this call and the checks, so the second record must come from within
    // the call itself.
    permissions.RequestUserPermission(Location);
    EXPECT_FALSE(permissions.IsRequestOpen(Location));
    EXPECT_EQ(TraceRecords("permission").size(), 2u);
    EXPECT_FALSE(permissions.HasUserAuthorizedPermission("android.permission.CAMERA"));
}

TEST_F(SimPermissionsTest, ARefusedRequestClosesItsDialogWithThePermissionStillNotHeld) {
    Session& session = MakeSession();
    session.Load("asker");
    SimPermissions& permissions = phone_.Permissions();
    permissions.Deny(Location);
    permissions.RequestUserPermission(Location);
    // The two runs stop at 0.4 s and 0.6 s, on either side of the answer. A closed dialog alone
    // does not mean that the permission was granted.
    session.RunFor(0.4);
    EXPECT_TRUE(permissions.IsRequestOpen(Location));
    session.RunFor(0.2);
    EXPECT_FALSE(permissions.IsRequestOpen(Location));
    EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace Sim::Testing
