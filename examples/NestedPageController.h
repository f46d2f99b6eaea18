#pragma once

#include "examples/NestedPageView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/Page.h"

#include <cstdint>
#include <memory>

namespace Examples::Pages {

// One page of a layer of nested navigation, showing "layer.page". Next opens the next page of the
// same layer, Nest a further layer inside this one.
class NestedPageController : public MVC::App::Page::Page<NestedPageView> {
public:
    static constexpr const char* PageValueKey = "Page Value";
    static constexpr const char* NestValueKey = "Nest Value";

    explicit NestedPageController(std::shared_ptr<MVC::App::Navigation::Bundle> args);

    void Back();
    void Next();
    void NextLayer();

    // Logs the page it was pressed on, then leaves the press to the navigator.
    bool HandleBackButtonPressed() override;

protected:
    void OnStart() override;

private:
    std::int32_t pageValue = 0;
    std::int32_t nestValue = 0;
};

}  // namespace Examples::Pages
