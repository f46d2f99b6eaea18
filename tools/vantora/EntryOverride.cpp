/*
 * Puts another entry component in the place of a scene's own and hands the development entry its
 * first page. The constructor checks the class and page names once; Apply relies on those checks,
 * creating the class again without a null test and casting to VantoraDevApp without a runtime one.
 * Apply leaves the override itself unchanged and makes any replacement afresh, so one override can
 * serve repeated scene starts.
 */
#include "tools/vantora/EntryOverride.h"

#include "shell/VantoraDevApp.h"

#include "framework/app/DefaultApplication.h"
#include "framework/navigation/PageTypeRegistry.h"

#include "engine/content/ContentError.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Errors.h"
#include "engine/core/FieldCopy.h"

#include <fmt/format.h>

#include <typeinfo>
#include <utility>

namespace {

using MVC::App::DefaultApplication;

// Ownership moves only after the cast has succeeded; a component of another type is destroyed here
// and the caller gets null.
std::unique_ptr<DefaultApplication> CreateEntry(const std::string& className) {
    std::unique_ptr<Engine::Component> component = Engine::ComponentTypes::Create(className);
    if (!dynamic_cast<DefaultApplication*>(component.get())) return nullptr;
    return std::unique_ptr<DefaultApplication>(static_cast<DefaultApplication*>(component.release()));
}

// Depth first, the object before its children, so the first entry in that order wins. The pointer
// is borrowed from the object.
DefaultApplication* FindEntry(const Engine::GameObject& object) {
    if (auto* entry = object.GetComponent<DefaultApplication>()) return entry;
    for (const auto& child : object.Children()) {
        if (auto* entry = FindEntry(*child)) return entry;
    }
    return nullptr;
}

std::string NoPageMessage(const std::string& name) {
    const auto byClass = MVC::App::Navigation::PageTypeRegistry::Find(name);
    if (byClass)
        return fmt::format("--start-page: '{}' names no page type; a page is named in full: {}", name,
                           byClass.TypeName());
    return fmt::format("--start-page: '{}' names no page type", name);
}

}  // namespace

EntryOverride::EntryOverride(std::optional<std::string> entryClass, std::optional<std::string> startPage)
    : entryClass_(std::move(entryClass)), startPage_(std::move(startPage)) {
    if (entryClass_) {
        const std::unique_ptr<DefaultApplication> entry = CreateEntry(*entryClass_);
        if (!entry) {
            throw Engine::ArgumentError(fmt::format(
                "--entry: '{}' names no entry class (a component derived from DefaultApplication, such as VantoraApp)",
                *entryClass_));
        }
        // A start page alone passes this block, since Apply then picks the class itself.
        if (startPage_ && !dynamic_cast<VantoraDevApp*>(entry.get())) {
            throw Engine::ArgumentError(fmt::format(
                "--start-page: the entry {} opens no page chosen by name; VantoraDevApp does", *entryClass_));
        }
    }
    if (startPage_ && !VantoraDevApp::ResolveStartingPage(*startPage_))
        throw Engine::ArgumentError(NoPageMessage(*startPage_));
}

void EntryOverride::Apply(const std::vector<std::unique_ptr<Engine::GameObject>>& roots) const {
    DefaultApplication* authored = nullptr;
    for (const auto& root : roots) {
        if ((authored = FindEntry(*root))) break;
    }
    if (!authored) {
        throw Engine::ContentError(
            "the scene holds no entry object (a component derived from DefaultApplication) for --entry or "
            "--start-page to act on");
    }

    std::optional<std::string> className = entryClass_;
    // An authored entry that already is a VantoraDevApp, or derives from it, is kept.
    if (!className && startPage_ && !dynamic_cast<VantoraDevApp*>(authored)) className = "VantoraDevApp";
    DefaultApplication* entry = authored;
    if (className) {
        std::unique_ptr<DefaultApplication> replacement = CreateEntry(*className);
        const DefaultApplication& authoredEntry = *authored;
        const DefaultApplication& replacementEntry = *replacement;
        // An entry of exactly the wanted class stays, with its authored fields, and the
        // replacement is discarded.
        if (typeid(replacementEntry) != typeid(authoredEntry)) {
            // The fields every entry has go along; the authored class's own have no meaning to another.
            Engine::FieldCopy::Copy(
                [authored](Engine::FieldVisitor& v) { authored->DefaultApplication::DescribeFields(v); },
                [&replacement](Engine::FieldVisitor& v) { replacement->DefaultApplication::DescribeFields(v); },
                [](Engine::Object* target) { return target; });
            replacement->SetEnabled(authored->Enabled());
            // replacement is moved from here, so entry takes the reference that ReplaceComponent
            // returns.
            entry = static_cast<DefaultApplication*>(
                &authored->GetGameObject().ReplaceComponent(*authored, std::move(replacement)));
        }
    }
    // The cast holds on each path: a named class was checked by the constructor, and without one
    // the entry either was a VantoraDevApp or has just become one.
    if (startPage_) static_cast<VantoraDevApp*>(entry)->SetTestStartingPage(*startPage_);
}
