"""The match list the server names in command 80, served on 127.0.0.1: it is
fetched once and kept as matchlist/<name> in the program folder; a second
location with the same MD5 makes no request; a missing list, a wrong MD5, an
address that is not a web address and a name that is not a plain file name
each change no file and leave the client running. A list whose bet-cap
count is the largest a count can be is read, fetched and kept, and the
client goes on."""
import hashlib
import os

from frame_layouts import match_list_location
from harness import ClientTestCase
from match_list_file import match_list, md5_text
from page_server import PageServer

LIST = match_list()
# Three bet caps, counted as 32,767.
WIDE_COUNT = LIST.replace(b'<room_chip n="3">', b'<room_chip n="32767">')


class MatchListTest(ClientTestCase):
    def setUp(self):
        super().setUp()
        self.pages = PageServer({"/lists/m2.xml": LIST, "/lists/wrong.xml": LIST + b" ",
                                 "/lists/wide.xml": WIDE_COUNT}).start()
        self.addCleanup(self.pages.stop)
        self.start_logged_in()
        self.kept = os.path.join(self.sandbox.app, "matchlist", "m2.xml")

    def send_location(self, path, md5=md5_text(LIST), url=None):
        self.server.send(match_list_location(md5, url or self.pages.url(path)))

    def read_kept(self, name="m2.xml"):
        try:
            with open(os.path.join(os.path.dirname(self.kept), name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def program_files(self):
        """Every file of the program folder with its digest, the client aside."""
        files = {}
        for folder, _, names in os.walk(self.sandbox.app):
            for name in names:
                path = os.path.join(folder, name)
                if path != self.sandbox.binary:
                    with open(path, "rb") as f:
                        files[os.path.relpath(path, self.sandbox.app)] = hashlib.md5(f.read()).hexdigest()
        return files

    def unknown_lines(self):
        return [line for line in self.client.log_events("unknown") if line[0].startswith("list-")]

    def fetch_list(self):
        self.send_location(b"/lists/m2.xml")
        self.wait(lambda: self.read_kept() == LIST, 20, "the list to be kept as matchlist/m2.xml")
        self.assertEqual(self.pages.requested, ["/lists/m2.xml"])

    def test_list_is_fetched_once_and_kept(self):
        self.fetch_list()
        # The same MD5 in capitals: the kept copy is used. A later location
        # with a bad name is handled after it, so its log line says the
        # client has read the second.
        self.send_location(b"/lists/m2.xml", md5=md5_text(LIST).upper())
        self.send_location(b"/lists/..")
        self.wait(self.unknown_lines, 20, "the bad name to be logged")
        # The fetched list and its kept copy were both read without a fault.
        self.assertEqual(self.unknown_lines(), [["list-name", "0"]])
        self.assertEqual(self.pages.requested, ["/lists/m2.xml"])
        self.assertEqual(os.listdir(os.path.dirname(self.kept)), ["m2.xml"])
        self.assertTrue(self.client.running())

    def test_the_largest_count_ends_its_rows(self):
        self.assertNotEqual(WIDE_COUNT, LIST)
        # Fetched and read, then read again from the copy kept; a bad name
        # after both is handled, so the client went on past them.
        self.send_location(b"/lists/wide.xml", md5=md5_text(WIDE_COUNT))
        self.wait(lambda: self.read_kept("wide.xml") == WIDE_COUNT, 20, "the list to be kept")
        self.send_location(b"/lists/wide.xml", md5=md5_text(WIDE_COUNT))
        self.send_location(b"/lists/..")
        self.wait(self.unknown_lines, 20, "the bad name to be logged")
        self.assertEqual(self.unknown_lines(), [["list-name", "0"]])
        self.assertEqual(self.pages.requested, ["/lists/wide.xml"])
        self.assertTrue(self.client.inspect())

    def test_failures_change_no_file_and_leave_the_client_running(self):
        self.fetch_list()
        files = self.program_files()
        cases = [
            ("404", dict(path=b"/lists/gone.xml"), ["list-transfer", "404"]),
            ("wrong md5", dict(path=b"/lists/wrong.xml"), ["list-md5", "200"]),
            ("not http", dict(path=None, url=b"ftp://127.0.0.1/m2.xml"), ["list-address", "0"]),
            ("bad name", dict(path=b"/lists/.hidden.xml"), ["list-name", "0"]),
            ("path in the name", dict(path=b"/lists/%2e%2e%2fchat.ini"), ["list-name", "0"]),
        ]
        for label, location, logged in cases:
            with self.subTest(label):
                before = len(self.unknown_lines())
                self.send_location(**location)
                self.wait(lambda: len(self.unknown_lines()) > before, 20, "the failure to be logged")
                self.assertEqual(self.unknown_lines()[before:], [logged])
                self.assertEqual(self.program_files(), files)
                self.assertTrue(self.client.running())
        self.assertEqual(self.pages.requested, ["/lists/m2.xml", "/lists/gone.xml", "/lists/wrong.xml"])


if __name__ == "__main__":
    import unittest
    unittest.main()
