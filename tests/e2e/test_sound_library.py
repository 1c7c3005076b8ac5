"""The sound library: a client that has played no sound maps none of the
sound system; the music that plays from the start-up loads it, and is
heard. Without an audio device every sound is still asked for, and the
terminal hears of the absence once."""
import os
import shutil
import time
import unittest

import frame_layouts as layouts
import hand_scripts as h
from game_server import CMD_KEEPALIVE
from hand_table import ECHO, HandTestCase, screen_pos
from harness import ClientTestCase, client_binary

NO_DEVICE = "no sound: no audio output device"


def sound_mapped(pid):
    """The sound system's libraries mapped into the process."""
    with open("/proc/%d/maps" % pid) as f:
        return sorted({line.split()[-1] for line in f if "Multimedia" in line or "libmjsound" in line})


class SoundLibraryTest(ClientTestCase):
    def test_client_that_played_no_sound_maps_no_sound_library(self):
        self.start_logged_in()
        self.wait(lambda: self.server.frames_with(CMD_KEEPALIVE), 20, "a keep-alive")
        # The music was asked for, but the program folder has no sound files.
        self.assertTrue(self.client.log_events("sound"))
        self.assertEqual(sound_mapped(self.client.pid), [])

    def test_start_up_music_loads_the_sound_library(self):
        music = os.path.join(self.sandbox.root, "common", "music")
        os.makedirs(music)
        built = os.path.join(os.path.dirname(client_binary()), "..", "common", "music", "majiang.wav")
        shutil.copy2(built, music)
        self.start_logged_in()
        self.wait(lambda: sound_mapped(self.client.pid), 20, "the sound library to load")
        sounds = [line[0] for line in self.client.log_events("sound")]
        self.assertTrue(sounds[0].endswith("/music/majiang.wav"), sounds)


class NoAudioDeviceTest(HandTestCase):
    def test_every_sound_is_asked_for_and_the_absence_said_once(self):
        built = os.path.join(os.path.dirname(client_binary()), "..", "common")
        shutil.copytree(built, os.path.join(self.sandbox.root, "common"), dirs_exist_ok=True)
        plan = h.HandPlan()
        phrases = [layouts.chat(layouts.seat_bit(seat), layouts.CHAT_PHRASE1, 1, "%s说道: 快点吧" % plan.names[seat],
                                plan.names[seat], ECHO) for seat in range(4) if screen_pos(plan.local, seat)]
        steps = h.seating(plan, ECHO) + phrases
        # A sound server that does not exist: no output, whatever the machine has.
        self.start_hand(plan, steps, turn_timeout=5,
                        env={"PULSE_SERVER": "unix:" + os.path.join(self.sandbox.root, "no-sound-server")})
        self.state_after(len(steps) - 1)
        self.wait(lambda: sound_mapped(self.client.pid), 20, "the sound library to load")
        time.sleep(1)  # an effect that found no device would say so once its file was read

        self.assertGreaterEqual(len(self.client.log_events("sound")), 4, self.state())
        output = self.client.output(1000)
        self.assertEqual(output.count(NO_DEVICE + "\n"), 1, output)
        self.assertNotIn("No audio device", output)


if __name__ == "__main__":
    unittest.main()
