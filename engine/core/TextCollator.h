#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Orders text as readers of one culture expect (ICU's collation for its locale), not by bytes:
// letters before their accented and upper-case forms only where the rest is equal, so "hd" comes
// between "Full HD" and "HDR". Texts are UTF-8; invalid bytes compare as U+FFFD.
class TextCollator {
public:
    // The culture of the phone the app runs on; the simulated phone is set to US English.
    static constexpr std::string_view DefaultCulture = "en-US";

    // The collator of DefaultCulture, made once.
    static const TextCollator& Default();

    // A locale name in BCP 47 form ("de-DE", "sv"); one ICU has no rules for gets the root order,
    // an ill-formed one is an InvalidOperationError.
    explicit TextCollator(std::string_view culture);
    ~TextCollator();
    TextCollator(const TextCollator&) = delete;
    TextCollator& operator=(const TextCollator&) = delete;

    // Below zero when `a` comes first, zero when the culture sees no difference, above zero after.
    int Compare(std::string_view a, std::string_view b) const;
    bool Less(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }

private:
    // ICU's collator, kept out of the header.
    struct Rules;
    std::unique_ptr<Rules> rules_;
};

}  // namespace Engine
