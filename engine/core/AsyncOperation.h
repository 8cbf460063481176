#pragma once
// Something that finishes later (unloading unused assets, a web request). Routines can wait for it.

namespace engine {

class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    /// True once the operation has finished, successfully or not.
    virtual bool isDone() const = 0;
};

/// An operation finished by whoever started it.
class PendingOperation : public AsyncOperation {
  public:
    bool isDone() const override { return done_; }
    void finish() { done_ = true; }

  private:
    bool done_ = false;
};

}  // namespace engine
