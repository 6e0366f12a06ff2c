/*
 * Lays out text runs as lines of positioned pieces. formatText() cuts the runs into word, space
 * and break tokens, feeds them in order to a greedy line filler, and stores the finished lines
 * with their total size. Changing the runs or the vertical space leaves the stored lines as they
 * were, so formatText() has to be called afterwards for the lines, the text size and describe() to
 * show the change.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/Create.h"
#include "engine/TextMeasure.h"

namespace engine::ui {

namespace {

// Absorbs rounding in summed widths, so that text exactly as wide as the limit still counts as
// fitting.
constexpr float WIDTH_SLACK = 1e-4f;

// The run pointer is borrowed: tokens are good only while the element list they were made from
// keeps its runs.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind;
    std::string text;
    const RichElementText* element;
};

// Neighbouring code points of the same kind and run join: "ab  c" gives a word, one space token of
// two spaces, and a word. Breaks stay single, so two newlines end two lines. Words never join
// across runs, so a line may wrap where the run changes even without a space there.
std::vector<Token> tokenize(const RefVector<RichElementText>& elements) {
    std::vector<Token> tokens;
    for (const RichElementText* element : elements) {
        for (const std::string& codePoint : TextMeasure::splitCodePoints(element->getText())) {
            const Token::Kind kind = codePoint == "\n"  ? Token::Kind::Break
                                     : codePoint == " " ? Token::Kind::Space
                                                        : Token::Kind::Word;
            const bool joins = kind != Token::Kind::Break && !tokens.empty() && tokens.back().kind == kind &&
                               tokens.back().element == element;
            if (joins) {
                tokens.back().text += codePoint;
            } else {
                tokens.push_back({kind, codePoint, element});
            }
        }
    }
    return tokens;
}

float widthOf(const std::string& text, const RichElementText* element) {
    return TextMeasure::lineWidth(text, element->getFontSize());
}

// Fills lines greedily within a width (none when the width is 0 or less).
class LineFiller {
public:
    explicit LineFiller(float limit) : limit_(limit) {}

    void add(const Token& token) {
        switch (token.kind) {
            case Token::Kind::Break:
                // A line without pieces has no font size of its own, so it takes its height from
                // the run of the newline.
                fallbackSize_ = token.element->getFontSize();
                finishLine();
                wrapped_ = false;
                break;
            case Token::Kind::Space:
                // Spaces wait in pending_ until the next word shows whether they fit along with
                // it. At the start of a line begun by wrapping they are dropped; at the start of
                // the text or after a newline they count as indentation.
                if (!wrapped_ || !current_.pieces.empty()) {
                    pending_.push_back(token);
                }
                break;
            case Token::Kind::Word:
                addWord(token);
                break;
        }
    }

    std::vector<RichText::Line> finish() {
        if (!pending_.empty() && fits(pendingWidth())) {
            placePending();
        }
        pending_.clear();
        // Text without any tokens gives no lines at all, while "a\n" gives two, the second one
        // empty.
        if (!current_.pieces.empty() || !lines_.empty()) {
            finishLine();
        }
        return std::move(lines_);
    }

private:
    bool limited() const { return limit_ > 0.0f; }
    bool fits(float width) const { return !limited() || current_.width + width <= limit_ + WIDTH_SLACK; }

    float pendingWidth() const {
        float width = 0.0f;
        for (const Token& space : pending_) {
            width += widthOf(space.text, space.element);
        }
        return width;
    }

    // Tries the waiting spaces and the word together first. If they don't fit, the word moves to a
    // new line without the spaces, or, when the line is still empty, indentation that fits is
    // placed and the word is cut behind it. The word is taken by value because cutting shortens
    // it.
    void addWord(Token word) {
        fallbackSize_ = word.element->getFontSize();
        const float width = widthOf(word.text, word.element);
        if (fits(pendingWidth() + width)) {
            placePending();
            place(word.text, word.element);
            return;
        }
        if (!current_.pieces.empty()) {
            wrap();
        } else if (fits(pendingWidth())) {
            placePending();
        }
        pending_.clear();
        // A word longer than the room left is cut: as many code points as fit, at least one a line.
        while (!fits(widthOf(word.text, word.element))) {
            const float advance = TextMeasure::advance(word.element->getFontSize());
            const float room = limit_ - current_.width;
            // With a limit of 50 and an advance of 10, a word of 12 code points is cut into 5, 5
            // and 2. The test for a zero advance avoids dividing by zero.
            size_t count = advance > 0.0f ? static_cast<size_t>(std::floor((room + WIDTH_SLACK) / advance)) : 1;
            // Taking one code point on an empty line keeps the loop moving when the limit is
            // narrower than a single one. On a line already filled by indentation the count stays
            // 0 and the word just wraps.
            if (count == 0 && current_.pieces.empty()) {
                count = 1;
            }
            if (count > 0) {
                const std::string head = TextMeasure::truncateCodePoints(word.text, count);
                place(head, word.element);
                word.text = word.text.substr(head.size());
            }
            wrap();
            if (word.text.empty()) {
                return;
            }
        }
        place(word.text, word.element);
    }

    void placePending() {
        for (const Token& space : pending_) {
            place(space.text, space.element);
        }
        pending_.clear();
    }

    void place(const std::string& text, const RichElementText* element) {
        const float width = widthOf(text, element);
        // Text from the run placed last on this line extends its piece, so a run's words and
        // spaces on one line end up as one piece.
        if (!current_.pieces.empty() && current_.pieces.back().tag == element->getTag() && lastElement_ == element) {
            current_.pieces.back().text += text;
            current_.pieces.back().width += width;
        } else {
            RichText::Piece piece;
            piece.text = text;
            piece.tag = element->getTag();
            piece.fontName = element->getFontName();
            piece.fontSize = element->getFontSize();
            piece.color = element->getColor();
            piece.opacity = element->getOpacity();
            piece.x = current_.width;
            piece.width = width;
            current_.pieces.push_back(piece);
        }
        lastElement_ = element;
        current_.width += width;
    }

    void wrap() {
        finishLine();
        wrapped_ = true;
    }

    void finishLine() {
        float tallest = 0.0f;
        for (const RichText::Piece& piece : current_.pieces) {
            tallest = std::max(tallest, piece.fontSize);
        }
        current_.height = TextMeasure::lineHeight(current_.pieces.empty() ? fallbackSize_ : tallest);
        lines_.push_back(std::move(current_));
        // Moving a line out leaves its width behind, so without this reset the next line would
        // start at the old x.
        current_ = RichText::Line();
        lastElement_ = nullptr;
    }

    float limit_;
    std::vector<RichText::Line> lines_;
    RichText::Line current_;
    std::vector<Token> pending_;
    const RichElementText* lastElement_ = nullptr;
    float fallbackSize_ = 0.0f;
    bool wrapped_ = false;
};

}  // namespace

std::string RichText::Line::text() const {
    std::string all;
    for (const Piece& piece : pieces) {
        all += piece.text;
    }
    return all;
}

RichText* RichText::create() {
    auto* text = new RichText();
    return engine::finishCreate(text, text->init());
}

bool RichText::init() {
    if (!Widget::init()) {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    return true;
}

void RichText::pushBackElement(RichElementText* element) {
    insertElement(element, static_cast<long>(elements_.size()));
}

void RichText::insertElement(RichElementText* element, long index) {
    if (element != nullptr) {
        // The index is raised to 0 before the cast, since a negative one would turn into a huge
        // unsigned value and append instead of going first.
        elements_.insert(std::min(static_cast<size_t>(std::max(0L, index)), elements_.size()), element);
    }
}

void RichText::removeElement(long index) {
    if (index >= 0) {
        elements_.erase(static_cast<size_t>(index));
    }
}

void RichText::removeElement(RichElementText* element) { elements_.eraseObject(element); }

void RichText::formatText() {
    // A limit of 0 means no wrapping: while adapting, only newlines end a line.
    const float limit = isIgnoreContentAdaptWithSize() ? 0.0f : getCustomSize().width;
    LineFiller filler(limit);
    for (const Token& token : tokenize(elements_)) {
        filler.add(token);
    }
    lines_ = filler.finish();
    float width = 0.0f;
    float height = 0.0f;
    for (const Line& line : lines_) {
        width = std::max(width, line.width);
        height += line.height;
    }
    // The space goes between lines only: three lines with a space of 4 add 8.
    if (lines_.size() > 1) {
        height += verticalSpace_ * static_cast<float>(lines_.size() - 1);
    }
    // Set before updateContentSize(), because getNaturalSize() answers with this value.
    textSize_ = Size(width, height);
    updateContentSize();
}

std::string RichText::describe() const {
    std::string text;
    for (const Line& line : lines_) {
        text += (text.empty() ? "" : "\\n") + line.text();
    }
    return "text=\"" + text + "\"" + describeState();
}

}  // namespace engine::ui
