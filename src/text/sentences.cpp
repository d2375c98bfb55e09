/*
 * Joins status sentences using the UI language's stop. usesIdeographicStop chooses between "。" and
 * ". ". fillTwoSentences does all the filling, and both joinSentences forms go through it. When
 * the pattern already puts a stop right after its first "%@", a stop that ends the first text is
 * dropped.
 */
#include "text/sentences.h"

#include "text/catalog.h"
#include "text/format.h"

namespace ui_text {
namespace {

constexpr std::string_view kIdeographicStop = "。";

bool usesIdeographicStop(int language) {
  const int effective = effectiveLanguage(language);
  return effective == kJapanese || effective == kChinese;
}

// Length of the sentence stop that ends `text` ("." or "。"), or 0. An ellipsis is no stop.
std::size_t trailingStop(std::string_view text) {
  // "。" is three bytes in UTF-8, so "完了。" gives 3 and "Done." gives 1. "Wait..." gives 0, so an
  // ellipsis keeps all its dots.
  if (text.ends_with(kIdeographicStop)) return kIdeographicStop.size();
  if (text.ends_with('.') && !text.ends_with("..")) return 1;
  return 0;
}

bool startsWithStop(std::string_view text) {
  return text.starts_with('.') || text.starts_with(kIdeographicStop);
}

}  // namespace

std::string_view sentenceBreak(int language) {
  return usesIdeographicStop(language) ? kIdeographicStop : ". ";
}

std::string fillTwoSentences(std::string_view pattern, std::string_view first,
                             std::string_view second) {
  // An empty text returns the other one unchanged, and the pattern is never read.
  if (first.empty()) return std::string(second);
  if (second.empty()) return std::string(first);
  const std::size_t place = pattern.find("%@");
  // Only the text right after the first "%@" is checked. With "%@. %@", the first text "Done."
  // becomes "Done" and the result is "Done. Next". A pattern without "%@" trims nothing.
  if (place != std::string_view::npos && startsWithStop(pattern.substr(place + 2))) {
    first.remove_suffix(trailingStop(first));
  }
  return formatText(pattern, {first, second});
}

std::string joinSentences(std::string_view first, std::string_view second, int language) {
  return fillTwoSentences(usesIdeographicStop(language) ? "%@。%@" : "%@. %@", first, second);
}

std::string joinSentences(std::initializer_list<std::string_view> sentences, int language) {
  std::string joined;
  // The result starts empty, so the first non-empty sentence is taken as it is. For example, {"A",
  // "", "B"} gives "A", then "A", then "A. B".
  for (std::string_view sentence : sentences) {
    joined = joinSentences(joined, sentence, language);
  }
  return joined;
}

std::string endSentence(std::string_view sentence, int language) {
  std::string ended(sentence);
  const bool endedAlready = sentence.ends_with('.') || sentence.ends_with('!') ||
                            sentence.ends_with('?') || sentence.ends_with(kIdeographicStop) ||
                            sentence.ends_with("！") || sentence.ends_with("？");
  if (!sentence.empty() && !endedAlready) {
    ended += usesIdeographicStop(language) ? kIdeographicStop : ".";
  }
  return ended;
}

}  // namespace ui_text
