"""A match list file as the game's web server publishes it: the items that
fees and prizes name, the bet caps of the room kinds and the match types,
GBK text in XML attributes.

    python3 match_list_file.py > m2.xml      # the default list
"""
import hashlib
import sys
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr


@dataclass
class Item:
    code: int
    name: str
    unit: str
    description: str
    price: int
    price_north: int


@dataclass
class MatchType:
    type_id: int
    name: str
    kind: int        # mtype
    room: str        # rm: the room kind, as the bet caps name it
    fee: str         # ex: "g:500;3:2" is 500 coins and 2 of item 3
    most: int        # ut
    fewest: int      # utl
    description: str
    rules: str
    prizes: str      # pz: "1;g:1000;1:2|2;3:5": place 1 coins and jade factor 2, place 2 five of item 3


ITEMS = (
    Item(1, "翡翠", "颗", "可兑换奖品的翡翠", 100, 120),
    Item(3, "香烟", "根", "牌桌上的香烟", 10, 12),
    Item(9, "话费卡", "张", "十元话费充值卡", 1000, 1000),
)
ROOM_CHIPS = (("1", 50), ("2", 100), ("other", 20))
MATCH_TYPES = (
    MatchType(101, "快速赛", 1, "1", "g:500", 64, 4, "每半小时开赛，四人即开", "积分高者胜",
              "1;g:1000;1:2|2;g:500|3;3:5"),
    MatchType(102, "积分赛", 2, "2", "g:2000;3:2", 128, 8, "打满八局，按积分排名", "八局累计积分",
              "1;9:1;1:5|2-3;g:3000|4-10;3:10"),
    MatchType(103, "翡翠大奖赛", 3, "other", "3:20", 256, 16, "周末大奖赛", "淘汰制",
              "1;1:10;g:10000|2;1:5|3-5;1:2"),
)


@dataclass
class MatchList:
    items: tuple = ITEMS
    room_chips: tuple = ROOM_CHIPS
    match_types: tuple = MATCH_TYPES

    def xml(self):
        """The file's bytes, GBK."""
        lines = ['<?xml version="1.0" encoding="GBK"?>', "<matchlist>"]
        lines.append('  <item n="%d">' % len(self.items))
        for i, item in enumerate(self.items, 1):
            lines.append("    <g%d%s/>" % (i, _attrs(id=item.code, na=item.name, des=item.description, un=item.unit,
                                                    sid=item.code, price=item.price, pricenorth=item.price_north)))
        lines.append("  </item>")
        lines.append('  <room_chip n="%d">' % len(self.room_chips))
        for i, (room, cap) in enumerate(self.room_chips, 1):
            lines.append("    <roomchipnum%d%s/>" % (i, _attrs(id=room, num=cap)))
        lines.append("  </room_chip>")
        lines.append('  <matchinfo n="%d">' % len(self.match_types))
        for i, m in enumerate(self.match_types, 1):
            lines.append("    <m%d%s/>" % (i, _attrs(id=m.type_id, na=m.name, rm=m.room, mtype=m.kind, ex=m.fee,
                                                    ut=m.most, utl=m.fewest, des=m.description, rl=m.rules,
                                                    pz=m.prizes)))
        lines.append("  </matchinfo>")
        lines.append("</matchlist>")
        return ("\n".join(lines) + "\n").encode("gbk")


def _attrs(**values):
    return "".join(" %s=%s" % (name, quoteattr(str(value))) for name, value in values.items())


def match_list():
    """The default list's bytes."""
    return MatchList().xml()


def md5_text(data):
    return hashlib.md5(data).hexdigest()


if __name__ == "__main__":
    sys.stdout.buffer.write(match_list())
