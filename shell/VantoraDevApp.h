#pragma once

#include "framework/app/DefaultApplication.h"
#include "framework/navigation/PageType.h"

#include <string>
#include <string_view>

// The development entry object: VantoraApp's start-up, opening the page the scene names in
// testStartingPage instead of the first tutorial page. A name that resolves to no page type opens
// no page, without a message.
class VantoraDevApp : public MVC::App::DefaultApplication {
public:
    // The page type a testStartingPage names, or none. The app's own page classes have no
    // namespace, so their full name is the class name ("OnboardPage1"); a page of another module
    // goes by its full name ("Examples::Pages::CountedPageController").
    static MVC::App::Navigation::PageType ResolveStartingPage(std::string_view name);

    // For a run that opens another page than the scene says; before the scene starts.
    void SetTestStartingPage(std::string name) { testStartingPage = std::move(name); }

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void ConfigureServices() override;

private:
    std::string testStartingPage;
};
