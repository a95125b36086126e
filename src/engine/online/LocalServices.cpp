/*
 * Holds callbacks in one queue of the run and calls them at the Input stage, once the real time
 * configured in answerSeconds has passed. AnswerLater is the way in; Answers does the waiting and
 * the calling.
 */
#include "engine/online/LocalServices.h"

#include <deque>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Run.h"

namespace quarry {
namespace {

class Answers : public System {
public:
    void Add(std::function<void()> call) {
        waiting_.push_back({Time::Real() + LocalServices::Instance().answerSeconds, std::move(call)});
    }

    void OnStage(Stage stage) override {
        if (stage != Stage::Input) return;
        // What an answer asks for in turn waits for another frame.
        for (auto left = waiting_.size(); left > 0 && waiting_.front().due <= Time::Real(); --left) {
            // The answer leaves the queue before it is called, because the call may itself add to
            // the queue.
            const auto call = std::move(waiting_.front().call);
            waiting_.pop_front();
            call();
        }
    }

private:
    struct Answer {
        float due;
        std::function<void()> call;
    };

    std::deque<Answer> waiting_;
};

}  // namespace

REFLECT_ENUM(LocalServices::Videos, Plenty, None, Expired);
REFLECT_ENUM(LocalServices::Partner, Absent, Idle, Waiting);
REFLECT(LocalServices, CONFIGURED(answerSeconds, playerName, videos, partner));

void AnswerLater(std::function<void()> answer) {
    Run::Get<Answers>().Add(std::move(answer));
}

}  // namespace quarry
