#pragma once
// The state of something that loads on a helper thread (the synthesiser's SoundFont, the voice):
// loading, then ready or missing for good, with the wait for it. Its owner's mutex guards it:
// every call is made with that mutex held.
#include <condition_variable>
#include <mutex>

class Loading
{
public:
    enum class State { Loading, Ready, Missing };
    explicit Loading(State state = State::Loading) : m_state(state) {}

    State state() const { return m_state; }
    bool isReady() const { return m_state == State::Ready; }
    bool isMissing() const { return m_state == State::Missing; }
    // Loading starts (again).
    void begin() { m_state = State::Loading; }
    // Loading has ended, for good; whoever waits goes on.
    void settle(bool ready)
    {
        m_state = ready ? State::Ready : State::Missing;
        m_settled.notify_all();
    }
    // Waits until loading has ended, with held holding the owner's mutex; true when ready.
    bool waitUntilLoaded(std::unique_lock<std::mutex>& held)
    {
        m_settled.wait(held, [this] { return m_state != State::Loading; });
        return m_state == State::Ready;
    }

private:
    State m_state;
    std::condition_variable m_settled;
};
