/*
 * Answers questions about a page class, and creates its pages, through the static record that Of
 * makes for it; copies share that record.
 */
#include "framework/navigation/PageType.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace MVC::App::Navigation {

bool PageType::operator==(const PageType& other) const {
    // If either side is empty, only two nulls match.
    if (!info || !other.info) return info == other.info;
    // Compares the type, not the record's address, so separate records of one class would still be
    // equal.
    return info->type == other.info->type;
}

std::string PageType::TypeName() const { return info ? info->typeName : std::string(); }

std::string PageType::ClassName() const { return info ? info->className : std::string(); }

void PageType::WarnNoBundleConstructor(const Info& info) {
    Engine::Log::Warning(fmt::format("Type {0} is not set up to support argument bundles.", info.typeName));
}

std::shared_ptr<INavigable> PageType::Create(std::shared_ptr<Bundle> args) const {
    if (!info) throw Engine::NullReferenceError("PageType.Create: the page type names no class");
    return info->create(*info, std::move(args));
}

}  // namespace MVC::App::Navigation
