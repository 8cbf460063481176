#pragma once
// Scene tests of the pool table: scene "Pool" on a manual clock, with the running-game record of the lobby
// beside it. Shots are struck as the referee strikes them: the aimed ball stays solid, the others pass
// through until the cue ball's first contact, and the cue ball gets a velocity change along the aim.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Facilities.h"
#include "lobby/LobbyComponents.h"
#include "lobby/VentroController.h"
#include "pool/Ball.h"
#include "pool/Constant.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/PoolComponents.h"
#include "pool/PotedBall.h"
#include "shell/ShellComponents.h"

namespace pooltest {

/// A contact report as the physics hands it to a ball's handlers: the other object's collider and body, one
/// contact point (the other object's centre unless given) with normal `normal` pointing toward the ball.
inline engine::Collision Contact(engine::SceneObject& other, engine::Vec3 normal,
                                 engine::Vec3 relativeVelocity) {
    engine::Collision c;
    c.collider = other.getComponent<engine::Collider>();
    c.rigidbody = other.getComponent<engine::Rigidbody>();
    c.relativeVelocity = relativeVelocity;
    c.contactCount = 1;
    c.contacts[0].normal = normal;
    c.contacts[0].point = other.transform().position();
    return c;
}

inline void ExpectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class PoolScene : public ::testing::Test {
  protected:
    PoolScene() : log(std::make_shared<engine::MemorySink>()) {
        engine::Log::addSink(log);
        engine::Physics::registerComponents();
        RegisterShellComponents();
        RegisterLobbyComponents();
        RegisterPoolComponents();
    }
    ~PoolScene() override {
        facilities_.reset();
        clock_.reset();
        engine_.reset();
        engine::Log::removeSink(log);
    }

    /// Opens scene "Pool" for a game of `type` in `mode` at table level `level`.
    void open(VentroSelectionType type = VentroSelectionType::EightBallPool,
              GameMode mode = GameMode::Practice, const std::string& level = "Bronze") {
        facilities_.reset();
        clock_.reset();
        engine_.reset();
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        engine_ = std::make_unique<engine::Engine>(s);
        facilities_ = std::make_unique<engine::Facilities>(*engine_);
        clock_ = std::make_unique<engine::ManualClock>(*engine_);
        engine::Random::shared() = engine::Random(7);
        // The running-game record lives on from the lobby.
        engine::SceneObject* record = engine_->createObject("VentroController");
        engine_->dontDestroyOnLoad(record);
        auto* v = record->addComponent<VentroController>();
        v->_ventroSelectionType = type;
        v->_gameMode = mode;
        v->PoolTableType = level;
        ASSERT_EQ(engine_->loadSceneNow("Pool"), "");
        frames(1);
        ASSERT_TRUE(GamePlayController::Inst && CueBall::Inst && PotedBall::Inst && Constant::Inst);
    }

    /// The table alone: scene "Pool" opened with the referee's per-frame steps switched off after its first
    /// frame, and the scene's push between balls, so the physics, the pockets and the rail can be watched
    /// without the rules acting on what they leave.
    void openTable(VentroSelectionType type = VentroSelectionType::EightBallPool,
                   GameMode mode = GameMode::Practice) {
        open(type, mode);
        gp().setEnabled(false);
        Constant::Inst->ballToBallForceFactor = 0.6f;
        engine::Random::shared() = engine::Random(7);
    }

    engine::Engine& engine() { return *engine_; }
    GamePlayController& gp() { return *GamePlayController::Inst; }
    CueBall& cue() { return *CueBall::Inst; }
    engine::SceneObject* find(const std::string& name) { return engine_->find(name); }
    Ball& ball(const std::string& name) { return need(need(find(name)).getComponent<Ball>()); }
    engine::Rigidbody& body(const std::string& name) {
        return need(need(find(name)).getComponent<engine::Rigidbody>());
    }
    template <class T>
    static T& need(T* p) {
        if (!p) throw std::runtime_error("the table lacks an object or component the test needs");
        return *p;
    }
    bool isTrigger(const std::string& name) {
        auto* c = find(name)->getComponent<engine::Collider>();
        return c && c->isTrigger();
    }
    engine::Vec3 pos(const std::string& name) { return find(name)->transform().position(); }

    void frames(int n = 1) { clock_->advanceFrames(n); }
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine_->time().time() + seconds;
        while (!done()) {
            if (engine_->time().time() >= end) return false;
            frames(1);
        }
        return true;
    }
    void runFor(double seconds) {
        const double end = engine_->time().time() + seconds - 1e-9;
        while (engine_->time().time() < end) frames(1);
    }

    /// Strikes the cue ball toward `target` (an object's name) with `power` (0..1): the referee's shot.
    void strikeAt(const std::string& target, float power, engine::Vec3 predicted = {}) {
        const engine::Vec3 from = cue().transform().position();
        engine::Vec3 dir = find(target)->transform().position() - from;
        dir.y = 0;
        dir = dir.normalized();
        strike(dir, power, target, predicted == engine::Vec3() ? dir : predicted);
    }
    void strike(engine::Vec3 dir, float power, const std::string& aimed, engine::Vec3 predicted) {
        gp().OnHitCueCollisionName = aimed;
        gp().onSickSliderUpCueBallToOtherBallDir = predicted;
        gp().SetBallsToIsTrigger(true);
        cue().body->addVelocityChange(dir * (Constant::Inst->StickForceFactor_Ball * power));
    }

    /// Every ball, pocket path and rail routine has come to rest.
    bool atRest() { return gp().IsTableAtRest(); }

    std::shared_ptr<engine::MemorySink> log;

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Facilities> facilities_;
    std::unique_ptr<engine::ManualClock> clock_;
};

}  // namespace pooltest
