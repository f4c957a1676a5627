/*
 * Checks the player component inside a running headless engine, where 60 frames make one second of
 * sound. The fixture builds a scene with one player and opens an event log, and the tests drive
 * the player, step frames and then read its state. What was played or cut off is judged from the
 * log file, not from the player itself. Most tests step one frame before playing, so that the
 * scene has started.
 */
#include "platform/sound/AudioPlayer.h"
#include "platform/sound/AudioSystem.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace perico;

namespace {

// The name is what the event log shows, so tests tell sounds apart by it. At 60 frames per second
// the clip ends after exactly 60 frames at pitch 1.
std::shared_ptr<const AudioClip> oneSecond(const std::string& name) {
    return std::make_shared<const AudioClip>(name, 1, 44100, std::vector<float>(44100, 0.1f));
}

// A headless engine (its standard systems include the audio), as the headless host runs it, and a
// scene with one object carrying a player.
class PlayerScene : public testing::Test {
  protected:
    void SetUp() override {
        // The log is opened before the scene starts, so that a sound played at start is recorded
        // too.
        test_.platform().events().open(folder_.path() / "events.jsonl");
        test_.start("Sounds", [this](Scene& scene) {
            object_ = &scene.createObject("Perico");
            player_ = &object_->addComponent<AudioPlayer>();
            player_->setClip(oneSecond("Repite"));
            player_->setPlayOnStart(playOnStart_);
        });
    }

    // Reads the whole file again on each call, one JSON object per line, and returns the clip
    // names of the wanted type in the order they were logged. The type is tested first because
    // events of other types need not have a clip.
    std::vector<std::string> soundsPlayed(const char* type = "sound") const {
        std::vector<std::string> clips;
        std::ifstream in(folder_.path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["type"] == type) clips.push_back(event["clip"]);
        }
        return clips;
    }

    // Declared before test_, so the engine is destroyed first and the folder still exists while it
    // shuts down.
    test::TemporaryFolder folder_;
    test::TestEngine test_;
    // Both pointers refer to objects the scene holds and are not freed here.
    SceneObject* object_ = nullptr;
    AudioPlayer* player_ = nullptr;
    bool playOnStart_ = false;
};

class PlayOnStartScene : public PlayerScene {
  protected:
    // SetUp reads the flag while it builds the scene, so it must be set in the constructor, which
    // GoogleTest runs earlier.
    PlayOnStartScene() { playOnStart_ = true; }
};

} // namespace

TEST_F(PlayOnStartScene, PlaysWhenItsObjectStartsAndReportsTheSound) {
    EXPECT_FALSE(player_->isPlaying());
    test_.frames(1);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Repite"});
    test_.frames(60);
    EXPECT_FALSE(player_->isPlaying());
    // A sound that ran out keeps its end position; only the playing state changes.
    EXPECT_FLOAT_EQ(player_->time(), player_->clip()->length());
    EXPECT_EQ(soundsPlayed().size(), 1u);
}

// Starting at 1 second, 59 frames leave 1 / 60 and the 60th reaches 0 and ends it. Checking each
// frame shows that the time falls steadily and does not jump.
TEST_F(PlayerScene, NegativePitchPlaysFromTheEndAndItsTimeRunsDown) {
    test_.frames(1);
    player_->setPitch(-1);
    player_->play();
    float last = player_->time();
    EXPECT_FLOAT_EQ(last, 1.0f);
    for (int frame = 1; frame <= 59; ++frame) {
        test_.frames(1);
        ASSERT_LT(player_->time(), last) << frame;
        last = player_->time();
    }
    EXPECT_FLOAT_EQ(player_->time(), 1.0f / 60);
    EXPECT_TRUE(player_->isPlaying());
    test_.frames(1);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_EQ(player_->time(), 0.0f);
}

TEST_F(PlayerScene, PositionFollowsTheHeadlessClock) {
    test_.frames(1);
    player_->play();
    test_.frames(45);
    EXPECT_FLOAT_EQ(player_->time(), 0.75f);
    player_->pause();
    // These 20 frames must not count, so 45 + 15 = 60 frames bring the sound exactly to its end.
    test_.frames(20);
    EXPECT_FLOAT_EQ(player_->time(), 0.75f);
    player_->resume();
    test_.frames(15);
    EXPECT_FALSE(player_->isPlaying());
}

TEST_F(PlayerScene, EveryPlayRestartsAndIsReported) {
    test_.frames(1);
    player_->play();
    test_.frames(30);
    player_->play();
    EXPECT_EQ(player_->time(), 0.0f);
    // Changing the clip stops the running sound, and the new one waits for its own play.
    player_->setClip(oneSecond("Bien"));
    EXPECT_FALSE(player_->isPlaying());
    player_->play();
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Repite", "Repite", "Bien"}));
}

// Only a sound cut off before its end is reported as silenced.
TEST_F(PlayerScene, AStopMidClipIsReportedOnceAndAStopAfterTheEndIsNot) {
    test_.frames(1);
    player_->play();
    test_.frames(30);
    player_->stop();
    player_->stop();
    EXPECT_EQ(soundsPlayed("silence"), std::vector<std::string>{"Repite"});
    player_->play();
    test_.frames(70);
    player_->stop();
    object_->setActive(false);
    EXPECT_EQ(soundsPlayed("silence").size(), 1u) << "a sound that ran out was not cut off";
}

// The settings are made before the clip is replaced and before the first frame, yet must still
// apply: 180 frames at half pitch cover 1.5 seconds, which the loop wraps to 0.5. The volume is
// held to 1 as soon as it is set.
TEST_F(PlayerScene, SettingsOutliveClipChanges) {
    player_->setVolume(1.05f);
    EXPECT_EQ(player_->volume(), 1.0f);
    player_->setPitch(0.5f);
    player_->setLoop(true);
    player_->setClip(oneSecond("Otra"));
    test_.frames(1);
    player_->play();
    test_.frames(180);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_FLOAT_EQ(player_->time(), 0.5f);
}

// Each way of switching a player off stops its sound.
TEST_F(PlayerScene, SwitchedOffOrDestroyedPlayerFallsSilent) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&, AudioPlayer&)> switchOff;
    };
    std::vector<Case> cases = {
        {"component off", [](SceneObject&, AudioPlayer& p) { p.setEnabled(false); }},
        {"object off", [](SceneObject& o, AudioPlayer&) { o.setActive(false); }},
        {"component destroyed", [this](SceneObject&, AudioPlayer& p) { test_.engine().destroy(p); }},
        {"object destroyed", [this](SceneObject& o, AudioPlayer&) { test_.engine().destroy(o); }},
    };
    test_.frames(1);
    for (const Case& c : cases) {
        SceneObject& object = test_.engine().activeScene().createObject(c.name);
        AudioPlayer& player = object.addComponent<AudioPlayer>();
        player.setClip(oneSecond(c.name));
        // Looping keeps the sound from ending by itself, so a count of 0 can only come from the
        // switching off.
        player.setLoop(true);
        test_.frames(1);
        player.play();
        // A count of exactly 1 also shows that the players of earlier cases no longer sound.
        ASSERT_EQ(test_.platform().audio().playingCount(), 1u) << c.name;
        c.switchOff(object, player);
        // The frame gives the engine the chance to carry out a destroy before the count is read.
        test_.frames(1);
        EXPECT_EQ(test_.platform().audio().playingCount(), 0u) << c.name;
    }
}

// The request is dropped, not kept for later: switching the object on again starts nothing. It
// leaves a log message but no sound event.
TEST_F(PlayerScene, AnInactivePlayerDoesNotPlay) {
    test_.frames(1);
    object_->setActive(false);
    player_->play();
    object_->setActive(true);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_TRUE(test_.platform().log().contains("ignored"));
    EXPECT_TRUE(soundsPlayed().empty());
}

// The copy shares the clip and takes over the pitch but plays alone: 15 frames at pitch 2 reach
// 0.5 seconds while the original stays silent.
TEST_F(PlayerScene, ACopiedPlayerHasItsOwnVoice) {
    player_->setPitch(2);
    test_.frames(1);
    SceneObject& copy = test_.engine().instantiate(*object_);
    AudioPlayer* copied = copy.getComponent<AudioPlayer>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, player_);
    EXPECT_EQ(copied->clip(), player_->clip());
    EXPECT_EQ(copied->pitch(), 2.0f);
    test_.frames(1);
    copied->play();
    test_.frames(15);
    EXPECT_TRUE(copied->isPlaying());
    EXPECT_FLOAT_EQ(copied->time(), 0.5f);
    EXPECT_FALSE(player_->isPlaying());
}
