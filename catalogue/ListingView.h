#pragma once

#include "catalogue/Filter.h"
#include "catalogue/ListingFeatured.h"
#include "catalogue/ListingHeader.h"

#include "framework/page/PageView.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <memory>

// The listing page's view: the header, the featured banner, the heading that names what the list
// holds, the list container that holds one entry per listed line (or the no-results row) and the
// filter panel, hidden until opened.
class ListingView : public MVC::App::Page::PageView {
public:
    Engine::Ref<ListingHeader> Header;
    Engine::Ref<Engine::RectTransform> ListView;
    Engine::Ref<ListingFeatured> Details;
    Engine::Ref<Engine::UI::Text> RangeHeading;
    // The entry template; its root carries a ListingItem.
    std::shared_ptr<Engine::ObjectTemplate> Prefab;
    std::shared_ptr<Engine::ObjectTemplate> NoResultsPrefab;
    Engine::Ref<::Filter> Filter;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
