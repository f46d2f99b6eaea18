#pragma once

#include "examples/CountedPageView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/Page.h"

#include <cstdint>
#include <memory>

namespace Examples::Pages {

// Shows a counter; Next opens another counted page with the counter plus one.
class CountedPageController : public MVC::App::Page::Page<CountedPageView> {
public:
    static constexpr const char* ValueKey = "value";

    explicit CountedPageController(std::shared_ptr<MVC::App::Navigation::Bundle> args);

    void Back();
    void Next();

protected:
    void OnStart() override;

private:
    std::int32_t value = 0;
};

}  // namespace Examples::Pages
