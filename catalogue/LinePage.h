#pragma once

#include "framework/navigation/PageType.h"

#include <cstdint>
#include <memory>
#include <string>

// A page that shows one model line at one size: the AR view, which the listing opens, and the
// store finder, which the AR view opens. Both build on the catalogue and take the line and the
// size under the same keys. The listing does not know the AR view: the app names the page it
// opens a line in.
class LinePage {
public:
    LinePage() = delete;

    static constexpr const char* LineKey = "CollectionName";  // the line's modelName (std::string)
    static constexpr const char* SizeKey = "DeviceSize";      // inches (std::int32_t)

    // The arguments that open a line page on `line` at `size`.
    static std::shared_ptr<MVC::App::Navigation::Bundle> Arguments(const std::string& line, std::int32_t size);

    // The page the listing opens a line in; none until the app names it (RegisterAppTypes).
    static MVC::App::Navigation::PageType Viewer();
    static void SetViewer(const MVC::App::Navigation::PageType& page);
};
