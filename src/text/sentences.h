// Status sentences put together by code: two sentences joined in the language's own punctuation.
//
// Latin, Cyrillic and Korean text ends a sentence with "." and starts the next after a space;
// Japanese and Chinese end it with "。" and go on without a space.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ui_text {

// The language's full stop between two sentences: ". ", or "。" in Japanese and Chinese.
std::string_view sentenceBreak(int language);

// Two sentences as one text ("First. Second", or "First。Second"). A stop that ends the first
// sentence is not doubled, and an empty sentence leaves only the other one.
std::string joinSentences(std::string_view first, std::string_view second, int language);

// Any number of sentences joined the same way; empty ones are left out.
std::string joinSentences(std::initializer_list<std::string_view> sentences, int language);

// The sentence ended by the language's full stop ("." or "。"), unless it ends with one already.
std::string endSentence(std::string_view sentence, int language);

// The same as joinSentences for a catalog pattern with two "%@": a stop right after the first
// place is not doubled by one that ends `first`, and an empty text leaves only the other one.
std::string fillTwoSentences(std::string_view pattern, std::string_view first,
                             std::string_view second);

}  // namespace ui_text
