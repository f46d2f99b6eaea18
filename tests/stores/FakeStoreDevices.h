/*
 * Replaces the device's location service and permissions with fakes whose state a test writes
 * directly. The code under test calls the overrides, which record what was asked, and the test
 * reads the counters and arguments back from public fields. Nothing advances by itself: a start
 * reaches Initializing at most, and the test must write Running.
 */
#pragma once

#include "engine/device/LocationDevice.h"
#include "engine/device/PermissionsDevice.h"

#include <set>
#include <string>
#include <vector>

namespace StoresTests {

// A location service a test moves by hand.
class FakeLocation : public Engine::LocationDevice {
public:
    Engine::LocationServiceStatus status = Engine::LocationServiceStatus::Stopped;
    Engine::LocationFix fix;
    int starts = 0;
    int stops = 0;
    float accuracy = 0;
    float updateDistance = 0;

    Engine::LocationServiceStatus Status() const override { return status; }
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override {
        ++starts;
        accuracy = desiredAccuracyInMeters;
        updateDistance = updateDistanceInMeters;
        // A running service stays running when started again; from Stopped or Failed it goes back
        // to Initializing.
        if (status != Engine::LocationServiceStatus::Running) status = Engine::LocationServiceStatus::Initializing;
    }
    void Stop() override {
        ++stops;
        status = Engine::LocationServiceStatus::Stopped;
    }
    Engine::LocationFix LastData() const override { return fix; }
};

// Runtime permissions a test grants by hand; counts the queries.
class FakePermissions : public Engine::PermissionsDevice {
public:
    std::set<std::string> granted;
    std::vector<std::string> requests;
    // Mutable because the const permission query counts itself.
    mutable int queries = 0;

    bool HasUserAuthorizedPermission(const std::string& permission) const override {
        ++queries;
        return granted.contains(permission);
    }
    // Only noted: granted stays unchanged, so the permission is still refused until the test
    // inserts it.
    void RequestUserPermission(const std::string& permission) override { requests.push_back(permission); }
    bool IsRequestOpen(const std::string&) const override { return false; }
};

}  // namespace StoresTests
