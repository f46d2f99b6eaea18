/*
 * Compares UTF-8 texts with an ICU collator that the constructor makes once for its culture. A
 * constructed object has its collator, since the constructor throws otherwise, so Compare uses it
 * unchecked.
 */
#include "engine/core/TextCollator.h"

#include "engine/core/Errors.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

namespace Engine {

namespace {

// A view of the caller's bytes, not a copy, so the text must outlive the piece.
icu::StringPiece Piece(std::string_view text) {
    return icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()));
}

}  // namespace

struct TextCollator::Rules {
    std::unique_ptr<icu::Collator> collator;
};

const TextCollator& TextCollator::Default() {
    static const TextCollator collator(DefaultCulture);
    return collator;
}

TextCollator::TextCollator(std::string_view culture) : rules_(std::make_unique<Rules>()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(Piece(culture), status);
    if (U_SUCCESS(status)) rules_->collator.reset(icu::Collator::createInstance(locale, status));
    // Both ICU calls share one status: a tag that fails to parse skips the creation and arrives
    // here with its own error name.
    if (U_FAILURE(status) || !rules_->collator) {
        throw InvalidOperationError("TextCollator: ICU has no collation for the culture '" + std::string(culture) +
                                    "': " + u_errorName(status));
    }
}

// Defined where Rules is complete, because unique_ptr cannot delete an incomplete type.
TextCollator::~TextCollator() = default;

int TextCollator::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = rules_->collator->compareUTF8(Piece(a), Piece(b), status);
    // Only a failed allocation fails a comparison; bytes then still give an order.
    if (U_FAILURE(status)) return a.compare(b);
    // ICU's less, equal and greater are -1, 0 and 1, so the result already has the sign callers
    // test.
    return static_cast<int>(result);
}

}  // namespace Engine
