"""The matches of the scripted game server, as the demo plays them.

Once the client is logged in, `begin` names the match list (command 80) and
sends the server's time (81), the schedule (82), the player's registration
(74) and each run's entrants (87): the quick match starts a minute later
with the player in it, the points match and the jade match later on. The server then answers the
client's requests: a sign-up (72) at once, a ranking request (79) with the
ranking's pages, six places a frame, and a time request (81).

Each run starts at its time (75). While a run the player is in goes on, the
server reports the player's place every few seconds (77); at its end it
sends the final result (78), the end (75) and the champion (89). Then the
match's next run is announced (83), a minute after the end, with its first
entrants. A run that starts
without the player leaves the client's list and comes back with its next run.
"""
import time
from dataclasses import dataclass, field

import frame_layouts as layouts
from match_list_file import MATCH_TYPES

QUICK, POINTS, JADE = (m.type_id for m in MATCH_TYPES)
# The others in every ranking, beside the player.
RIVALS = ["雀友%02d" % k for k in range(1, 25)]
PAGE_ENTRIES = 6  # places a ranking frame holds


def local_seconds():
    """Now as the server counts match times: seconds since 1970-01-01 of the
    players' own calendar."""
    now = time.time()
    return int(now + time.localtime(now).tm_gmtoff)


@dataclass
class Run:
    match_id: int
    start: int  # seconds of the players' calendar
    length: int
    jade_base: int
    entrants: int  # the player among them once in
    player_in: bool = False
    places: list = field(default_factory=list)  # (nickname, points), best first

    def place_of(self, name):
        return next((k for k, (nick, _) in enumerate(self.places, 1) if nick == name), 0)


class ScriptedMatches:
    """The server's matches for one client: `start_in` seconds from the list
    to the quick match's run and from a run's end to its next run, runs of
    `length` seconds, the player's place every `report_every` seconds."""

    def __init__(self, server, player, start_in=60, length=180, report_every=15, log=print, now=local_seconds):
        self.server, self.player, self.log, self.now = server, player, log, now
        self.start_in, self.length, self.report_every = start_in, length, report_every
        self.runs = {}
        server.answers[layouts.CMD_MATCH_SIGNUP] = self.answer_sign_up
        server.answers[layouts.CMD_MATCH_RANKING] = self.answer_ranking
        server.answers[layouts.CMD_SERVER_TIME] = lambda frame: [layouts.match_server_time(self.now())]

    def begin(self, list_url, list_md5):
        """The list, the time, the schedule and the player's registration; the
        runs then follow on the server's own thread."""
        now = self.now()
        self.runs = {QUICK: Run(QUICK, now + self.start_in, self.length, 5, len(RIVALS) + 1, player_in=True),
                     POINTS: Run(POINTS, now + 30 * 60, 60 * 60, 2, 11),
                     JADE: Run(JADE, now + 2 * 3600, 90 * 60, 1, 7)}
        self.log("command 80 names the match list %s; the quick match %d starts in %d s with the player in it"
                 % (list_url.decode(), QUICK, self.start_in))
        self.server.send(layouts.match_list_location(list_md5, list_url))
        self.server.send(layouts.match_server_time(now))
        self.server.send(layouts.match_schedule([(r.match_id, r.start, r.length, r.jade_base)
                                                 for r in self.runs.values()]))
        self.server.send(layouts.match_registrations([(QUICK, self.runs[QUICK].start, 0)]))
        for run in self.runs.values():
            self.server.send(layouts.match_entrants(run.match_id, run.start, run.entrants))
            self._at(run.start, self._start, run)

    # --- answers to the client ---------------------------------------------
    def answer_sign_up(self, frame):
        match_id = int.from_bytes(frame[16:20], "little")
        run = self.runs.get(match_id)
        if run is None or run.start <= self.now():
            self.log("the client signs up for match %d: refused, no run to come" % match_id)
            start = run.start if run else 0
            return [layouts.match_signup_reply(match_id, start, False, "报名失败：比赛已开始")]
        if not run.player_in:
            run.player_in = True
            run.entrants += 1
        self.log("the client signs up for match %d: signed up" % match_id)
        return [layouts.match_signup_reply(match_id, run.start, True, "报名成功，请准时参赛",
                                           entrants=run.entrants, jade_base=run.jade_base)]

    def answer_ranking(self, frame):
        run = self.runs.get(int.from_bytes(frame[16:20], "little"))
        if run is None or not run.places:
            return []
        self.log("the client asks for the ranking of match %d: %d places" % (run.match_id, len(run.places)))
        return [layouts.match_ranking(run.match_id, run.start, first + 1, run.places[first:first + PAGE_ENTRIES])
                for first in range(0, len(run.places), PAGE_ENTRIES)]

    # --- the runs ------------------------------------------------------------
    def _at(self, moment, action, run):
        def act(server):
            try:
                action(run)
            except ConnectionError:
                pass  # the client has gone: the demo is over
        self.server.schedule(max(0, moment - self.now()), act)

    def _start(self, run):
        self.log("match %d: its run starts%s" % (run.match_id, "" if run.player_in else " without the player"))
        self.server.send(layouts.match_state(run.match_id, run.start, layouts.RUN_STARTED, "比赛开始，祝您好运！"))
        if run.player_in:
            self._score(run, 0)
            for k in range(1, run.length // self.report_every):
                self._at(run.start + k * self.report_every, lambda r, k=k: self._report(r, k), run)
        self._at(run.start + run.length, self._end, run)

    def _score(self, run, step):
        """The places after `step` reports: the player climbs as the run goes on."""
        names = RIVALS[:run.entrants - 1] + [self.player]
        points = {nick: 200 + 37 * k % 180 + 5 * step * (k % 3) for k, nick in enumerate(names)}
        points[self.player] = 150 + 30 * step
        run.places = sorted(points.items(), key=lambda entry: -entry[1])

    def _report(self, run, step):
        self._score(run, step)
        place = run.place_of(self.player)
        self.server.send(layouts.match_place(run.match_id, run.start, place, dict(run.places)[self.player]))

    def _end(self, run):
        if run.player_in:
            place = run.place_of(self.player)
            self.log("match %d: its run ends, the player in place %d" % (run.match_id, place))
            self.server.send(layouts.match_place(run.match_id, run.start, place, dict(run.places)[self.player],
                                                 final=True))
        self.server.send(layouts.match_state(run.match_id, run.start, layouts.RUN_ENDED, "比赛结束"))
        if run.player_in:
            champion, _ = run.places[0]
            self.server.send(layouts.match_champion(run.match_id, run.start, champion, "1000金币"))
        self._next(run)

    def _next(self, run):
        following = Run(run.match_id, run.start + run.length + self.start_in, run.length, run.jade_base, 4)
        self.runs[run.match_id] = following
        self.log("match %d: its next run starts in %d s" % (run.match_id, following.start - self.now()))
        self.server.send(layouts.match_next_run(run.match_id, following.start, following.length))
        self.server.send(layouts.match_entrants(run.match_id, following.start, following.entrants))
        self._at(following.start, self._start, following)
