/*
 * Packs a line and a size into page arguments, and keeps the one page type that SetViewer replaces
 * and Viewer copies out.
 */
#include "catalogue/LinePage.h"

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;

namespace {

// A function-local static is built on first use, so start-up order does not matter.
PageType& ViewerPage() {
    static PageType page;
    return page;
}

}  // namespace

std::shared_ptr<Bundle> LinePage::Arguments(const std::string& line, std::int32_t size) {
    auto args = std::make_shared<Bundle>();
    args->Add(LineKey, line);
    args->Add(SizeKey, size);
    return args;
}

PageType LinePage::Viewer() { return ViewerPage(); }

void LinePage::SetViewer(const PageType& page) { ViewerPage() = page; }
