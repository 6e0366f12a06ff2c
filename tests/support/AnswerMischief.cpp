#include "support/AnswerMischief.h"

#include <algorithm>
#include <sstream>

#include "support/MoneyRequests.h"
#include "support/StatedTotals.h"

namespace {

// The most each kind of mischief may take of the answers; each seed draws its own share below it.
// A lost answer, a repeat or a reorder is rare on a real network, but one in a dozen or two answers
// meets every screen's waits within a few hundred steps, and a seed with small shares plays a
// nearly good network.
constexpr double kMostNever = 0.06;
constexpr double kMostTwiceNow = 0.06;
constexpr double kMostTwiceLater = 0.06;
// Late answers are the commonest: a slow network or a busy server.
constexpr double kMostLate = 0.15;
constexpr double kMostAfterNext = 0.06;
constexpr double kMostWithReplay = 0.06;
// After a spending request, the moment a player on a train loses the network; spending requests
// are few in a run, so the share is larger.
constexpr double kMostDropAfterSpending = 0.25;
// The crossing kinds. An answer held for another kind's is as common as one late by a little.
constexpr double kMostUntilOther = 0.08;
// Of the requests answered by more than one envelope (a join, a hand's end), those whose answers a
// lost connection cuts: they are few, so the share is larger.
constexpr double kMostCutBurst = 0.15;
// Of all requests, those after which the wire stalls: one stall holds every answer for seconds.
constexpr double kMostStall = 0.02;

constexpr long kFramesPerSecond = 60;
constexpr long kTwiceLaterFrom = 1 * kFramesPerSecond;
constexpr long kTwiceLaterTo = 10 * kFramesPerSecond;
constexpr long kLateFrom = kFramesPerSecond / 2;
constexpr long kLateTo = 30 * kFramesPerSecond;
// Just before the answer: the request reached the server, which had its answer ready.
constexpr long kDropBeforeAnswerTo = kFramesPerSecond / 2;
// An answer held for another kind's goes when due at the latest.
constexpr long kUntilOtherTo = 10 * kFramesPerSecond;
constexpr long kStallFrom = 1 * kFramesPerSecond;
constexpr long kStallTo = 6 * kFramesPerSecond;
// The earlier traffic a replay is drawn from.
constexpr size_t kReplayPool = 256;

const char* fateName(int fate) {
    static const char* const kNames[] = {"as is", "never",          "twice at once", "twice later",
                                         "late",  "after the next", "with a replay", "until another kind's"};
    return kNames[fate];
}

}  // namespace

AnswerMischief::AnswerMischief(uint32_t seed, Wire wire, bool crossing)
    : wire_(std::move(wire)), draw_(seed ^ 0x9e3779b9u), crossing_(crossing) {
    std::uniform_real_distribution<double> share(0.0, 1.0);
    shares_[Fate::Never] = kMostNever * share(draw_);
    shares_[Fate::TwiceNow] = kMostTwiceNow * share(draw_);
    shares_[Fate::TwiceLater] = kMostTwiceLater * share(draw_);
    shares_[Fate::Late] = kMostLate * share(draw_);
    shares_[Fate::AfterNext] = kMostAfterNext * share(draw_);
    shares_[Fate::WithReplay] = kMostWithReplay * share(draw_);
    dropShare_ = kMostDropAfterSpending * share(draw_);
    // Drawn after the others, so a seed without them plays as it always has.
    if (!crossing_) return;
    shares_[Fate::UntilOther] = kMostUntilOther * share(draw_);
    cutBurstShare_ = kMostCutBurst * share(draw_);
    stallShare_ = kMostStall * share(draw_);
}

AnswerMischief::Fate AnswerMischief::drawFate() {
    double pick = std::uniform_real_distribution<double>(0.0, 1.0)(draw_);
    for (const auto& [fate, share] : shares_) {
        if (pick < share) return fate;
        pick -= share;
    }
    return Fate::AsIs;
}

long AnswerMischief::drawFrames(long from, long to) { return std::uniform_int_distribution<long>(from, to)(draw_); }

void AnswerMischief::route(const DravoMessage& request, const std::vector<DravoMessage>& answers) {
    std::lock_guard<std::mutex> lock(lock_);
    const size_t connection = wire_.connection();
    if (!calm_ && spendsMoney(request) && std::uniform_real_distribution<double>(0.0, 1.0)(draw_) < dropShare_) {
        awaited_[request.msgtype()] = true;
        if (draw_() % 2 == 0 || answers.empty()) {
            dropNow();
            return;
        }
        hold({frame_ + drawFrames(1, kDropBeforeAnswerTo), connection, answers.front(), false, 0, true});
        return;
    }
    if (crossing_ && !calm_ && cutsTheBurst(answers, connection)) return;
    if (crossing_ && !calm_ && stallsTheWire()) {
        ++stalls_;
        stalledUntil_ = frame_ + drawFrames(kStallFrom, kStallTo);
    }
    for (const DravoMessage& answer : answers) handle(answer, connection);
}

// The first answers of the burst go as they are, and the connection is lost before the rest.
bool AnswerMischief::cutsTheBurst(const std::vector<DravoMessage>& answers, size_t connection) {
    if (answers.size() < 2 || std::uniform_real_distribution<double>(0.0, 1.0)(draw_) >= cutBurstShare_) {
        return false;
    }
    const size_t sent = 1 + draw_() % (answers.size() - 1);
    for (size_t i = 0; i < sent; ++i) handle(answers[i], connection);
    awaited_[answers[sent].msgtype()] = true;
    ++cutBursts_;
    dropNow();
    return true;
}

bool AnswerMischief::stallsTheWire() {
    return frame_ >= stalledUntil_ && std::uniform_real_distribution<double>(0.0, 1.0)(draw_) < stallShare_;
}

void AnswerMischief::handle(const DravoMessage& answer, size_t connection) {
    Fate fate = calm_ ? Fate::AsIs : drawFate();
    // Nothing crosses a log-in answer.
    if (fate == Fate::UntilOther && answer.msgtype() == LOGIN_CMD) fate = Fate::AsIs;
    ++done_[fate];
    if (!calm_ && frame_ < stalledUntil_ && answer.msgtype() != LOGIN_CMD) {
        hold({stalledUntil_, connection, answer, false, 0, false});
        return;
    }
    switch (fate) {
        case Fate::Never:
            awaited_[answer.msgtype()] = true;
            return;
        case Fate::Late:
            hold({frame_ + drawFrames(kLateFrom, kLateTo), connection, answer, false, 0, false});
            return;
        case Fate::AfterNext:
            // Whatever else is answered in this frame lands before it.
            hold({frame_ + 1, connection, answer, false, 0, false});
            return;
        case Fate::UntilOther:
            hold({frame_ + kUntilOtherTo, connection, answer, false, 0, false, true});
            return;
        default:
            break;
    }
    const bool behindItsKind = std::any_of(held_.begin(), held_.end(), [&answer](const Held& held) {
        return !held.repeat && !held.dropInstead && held.envelope.msgtype() == answer.msgtype();
    });
    if (behindItsKind) {
        hold({frame_, connection, answer, false, 0, false});
        return;
    }
    writeNow(answer, connection, false);
    if (fate == Fate::TwiceNow) writeNow(answer, connection, true);
    if (fate == Fate::TwiceLater) {
        hold({frame_ + drawFrames(kTwiceLaterFrom, kTwiceLaterTo), connection, answer, true,
              lastWritten_[answer.msgtype()], false});
    }
    if (fate == Fate::WithReplay) writeReplay(answer, connection);
}

// Held answers of one kind land in the order they came.
void AnswerMischief::hold(Held held) {
    const int kind = held.envelope.msgtype();
    if (!held.repeat) {
        held.due = std::max(held.due, heldUntil_[kind]);
        heldUntil_[kind] = held.due;
        awaited_[kind] = true;
    }
    const auto after = std::upper_bound(held_.begin(), held_.end(), held.due,
                                        [](long due, const Held& other) { return due < other.due; });
    held_.insert(after, std::move(held));
}

void AnswerMischief::atFrame(long frame) {
    std::lock_guard<std::mutex> lock(lock_);
    frame_ = frame;
    while (!held_.empty() && held_.front().due <= frame) {
        const Held due = held_.front();
        held_.pop_front();
        if (due.dropInstead) {
            if (wire_.connection() == due.connection) dropNow();
            continue;
        }
        // A repeat after a newer answer of its kind could not be told from that newer request's
        // answer by any client.
        if (due.repeat && lastWritten_[due.envelope.msgtype()] != due.original) continue;
        writeNow(due.envelope, due.connection, due.repeat);
    }
}

void AnswerMischief::writeNow(const DravoMessage& envelope, size_t connection, bool repeat) {
    if (!wire_.write(envelope, connection, repeat) || repeat) return;
    const int kind = envelope.msgtype();
    lastWritten_[kind] = ++written_;
    awaited_[kind] = false;
    releaseAfter(envelope);
    if (!mayBeReplayed(envelope)) return;
    if (replayable_.size() == kReplayPool) replayable_.erase(replayable_.begin());
    replayable_.push_back(envelope);
}

// An answer held for another kind's goes right after it, unless it would cross a log-in answer
// (then it goes when due) or an earlier answer of its own kind is still held.
void AnswerMischief::releaseAfter(const DravoMessage& gone) {
    if (gone.msgtype() == LOGIN_CMD || gone.msgtype() == PING_CMD) return;
    for (auto held = held_.begin(); held != held_.end(); ++held) {
        if (!held->untilOther || held->envelope.msgtype() == gone.msgtype()) continue;
        const int kind = held->envelope.msgtype();
        const bool behindItsKind = std::any_of(held_.begin(), held, [kind](const Held& earlier) {
            return !earlier.repeat && !earlier.dropInstead && earlier.envelope.msgtype() == kind;
        });
        if (behindItsKind) continue;
        const Held released = *held;
        held_.erase(held);
        ++crossings_[DravoCommand_Name(static_cast<DravoCommand>(kind)) + " after " +
                     DravoCommand_Name(static_cast<DravoCommand>(gone.msgtype()))];
        writeNow(released.envelope, released.connection, false);
        return;
    }
}

// From another screen, and of no kind whose request waits: that answer could be taken for it.
void AnswerMischief::writeReplay(const DravoMessage& answer, size_t connection) {
    std::vector<const DravoMessage*> candidates;
    for (const DravoMessage& earlier : replayable_) {
        if (earlier.msgtype() != answer.msgtype() && !awaited_[earlier.msgtype()]) candidates.push_back(&earlier);
    }
    if (candidates.empty()) return;
    writeNow(*candidates[draw_() % candidates.size()], connection, true);
}

// Never a log-in answer or a ping, and never a total: a total stated again is the server's word,
// not a repeat a client could tell.
bool AnswerMischief::mayBeReplayed(const DravoMessage& envelope) const {
    return envelope.msgtype() != LOGIN_CMD && envelope.msgtype() != PING_CMD && !statesATotal(envelope);
}

void AnswerMischief::dropNow() {
    ++drops_;
    wire_.drop();
}

void AnswerMischief::calmDown() {
    std::lock_guard<std::mutex> lock(lock_);
    calm_ = true;
}

bool AnswerMischief::holdsAny() const {
    std::lock_guard<std::mutex> lock(lock_);
    return !held_.empty();
}

size_t AnswerMischief::drops() const {
    std::lock_guard<std::mutex> lock(lock_);
    return drops_;
}

std::string AnswerMischief::summary() const {
    std::lock_guard<std::mutex> lock(lock_);
    std::ostringstream text;
    text << "mischief:";
    for (const auto& [fate, share] : shares_) {
        text << ' ' << fateName(static_cast<int>(fate)) << ' ' << static_cast<int>(share * 1000) / 10.0 << "% ("
             << (done_.count(fate) != 0 ? done_.at(fate) : 0) << ')';
    }
    text << ", drops after spending " << static_cast<int>(dropShare_ * 1000) / 10.0 << "% (" << drops_ << ')';
    if (crossing_) {
        text << ", bursts cut " << static_cast<int>(cutBurstShare_ * 1000) / 10.0 << "% (" << cutBursts_ << "), stalls "
             << static_cast<int>(stallShare_ * 1000) / 10.0 << "% (" << stalls_ << ')';
    }
    return text.str();
}

std::map<std::string, int> AnswerMischief::crossings() const {
    std::lock_guard<std::mutex> lock(lock_);
    return crossings_;
}
