#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bridge to the native share helper: every call makes a fresh helper with the current activity
// and calls one of its methods. It checks nothing: errors of the native side or of the platform's
// bridge reach the caller. The file path handed on is the URL without its leading "file://".
class WrenSharePlugin {
public:
    static constexpr std::string_view ShareClass = "com.tesselbrook.androidnative.Share";

    WrenSharePlugin() = delete;

    static void _shareURL(const std::string& url);
    // Calls "share" with "", the text (a null reference when absent), the path, "" and 1.
    static void _shareURLWithText(const std::optional<std::string>& text, const std::string& url);
    // Calls "addToPublicMediaAndView" with the path alone; the text is not passed on.
    static void _Save(const std::string& text, const std::string& url);

    // The URL without its leading "file://"; a URL without one is the path as it stands.
    static std::string FilePath(std::string_view url);
};
