"""The sound library: a client that has played no sound maps none of the
sound system; the music that plays from the start-up loads it, and is
heard."""
import os
import shutil
import unittest

from game_server import CMD_KEEPALIVE
from harness import ClientTestCase, client_binary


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


if __name__ == "__main__":
    unittest.main()
