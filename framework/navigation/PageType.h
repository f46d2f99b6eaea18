#pragma once

#include "framework/navigation/Bundle.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/PageEvents.h"

#include "engine/core/TypeName.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace MVC::App::Navigation {

template <class P>
concept ConcretePage = std::derived_from<P, INavigable> && !std::is_abstract_v<P> &&
                       (std::is_default_constructible_v<P> || requires(std::shared_ptr<Bundle> args) { new P(args); });

// Names one concrete page class: navigators test it against their element type before anything is
// built, compare it by exact class, name it in messages and create pages from it. The default
// value names no class.
class PageType {
public:
    PageType() = default;

    template <ConcretePage P>
    static PageType Of();

    explicit operator bool() const { return info != nullptr; }
    // By exact class; two empty page types are equal.
    bool operator==(const PageType& other) const;

    // Whether the named class is T or derives from it, known without creating a page.
    template <class T>
    bool IsKindOf() const;

    // "Examples::Pages::CountedPageController"; empty for no class.
    std::string TypeName() const;
    // "CountedPageController"; empty for no class.
    std::string ClassName() const;

    // A new page of the class, built by its constructor taking a Bundle (given `args`, also when it
    // is empty), or, for a class without one, by its parameterless constructor after a warning.
    // The page reports Constructed, and Released when its last owner lets it go. Creating from an
    // empty page type is an Engine::NullReferenceError.
    std::shared_ptr<INavigable> Create(std::shared_ptr<Bundle> args) const;

private:
    struct Info {
        std::type_index type;
        std::string typeName;
        std::string className;
        // Throws a P* so that a handler for T* can tell whether P is a kind of T.
        void (*throwPointer)();
        std::shared_ptr<INavigable> (*create)(const Info& info, std::shared_ptr<Bundle> args);
    };

    explicit PageType(const Info* info) : info(info) {}

    template <class P>
    static std::shared_ptr<INavigable> CreateInstance(const Info& info, std::shared_ptr<Bundle> args);
    static void WarnNoBundleConstructor(const Info& info);

    const Info* info = nullptr;
};

template <ConcretePage P>
PageType PageType::Of() {
    static const Info info{
        std::type_index(typeid(P)),
        Engine::TypeName<P>(),
        Engine::UnqualifiedTypeName<P>(),
        [] { throw static_cast<P*>(nullptr); },
        &CreateInstance<P>,
    };
    return PageType(&info);
}

template <class T>
bool PageType::IsKindOf() const {
    if (!info) return false;
    try {
        info->throwPointer();
    } catch (T*) {
        return true;
    } catch (...) {}
    return false;
}

template <class P>
std::shared_ptr<INavigable> PageType::CreateInstance(const Info& info, std::shared_ptr<Bundle> args) {
    std::unique_ptr<P> page;
    if constexpr (requires { new P(args); }) {
        page.reset(new P(std::move(args)));
    } else {
        WarnNoBundleConstructor(info);
        page = std::make_unique<P>();
    }
    PageEvents::Raise(info.className, PageEvent::Constructed);
    const std::string* className = &info.className;
    return std::shared_ptr<P>(page.release(), [className](P* released) {
        PageEvents::Raise(*className, PageEvent::Released);
        delete released;
    });
}

}  // namespace MVC::App::Navigation
