"""Texts spoken by the voices and the default quick-phrase lists.

Each text is kept with its pinyin: the Mandarin voices read the pinyin
(espeak-ng's pinyin voice pronounces tones reliably), the dialect voices read
the characters.
"""

# Quick phrases: list 1 (kind 1) greetings, list 2 (kind 2) table talk. The
# default chat.ini carries the same lists, so a phrase number and its
# recording agree.
PHRASES_1 = [
    ("大家好，很高兴认识各位！", "da4 jia1 hao3, hen3 gao1 xing4 ren4 shi5 ge4 wei4!"),
    ("又见面了，今天手气怎么样？", "you4 jian4 mian4 le5, jin1 tian1 shou3 qi4 zen3 me5 yang4?"),
    ("不好意思，我要离开一会儿。", "bu4 hao3 yi4 si5, wo3 yao4 li2 kai1 yi2 hui4 er5."),
    ("我回来了，继续继续！", "wo3 hui2 lai2 le5, ji4 xu4 ji4 xu4!"),
    ("交个朋友吧！", "jiao1 ge4 peng2 you5 ba5!"),
    ("谢谢大家，下次再玩！", "xie4 xie5 da4 jia1, xia4 ci4 zai4 wan2!"),
    ("再见了，我先走了！", "zai4 jian4 le5, wo3 xian1 zou3 le5!"),
    ("祝大家玩得开心！", "zhu4 da4 jia1 wan2 de5 kai1 xin1!"),
]
PHRASES_2 = [
    ("快点出牌吧，等得花儿都谢了！", "kuai4 dian3 chu1 pai2 ba5, deng3 de5 hua1 er5 dou1 xie4 le5!"),
    ("这把牌真好，要胡了！", "zhe4 ba3 pai2 zhen1 hao3, yao4 hu2 le5!"),
    ("别着急，让我想一想。", "bie2 zhao2 ji2, rang4 wo3 xiang3 yi4 xiang3."),
    ("你的牌打得太好了！", "ni3 de5 pai2 da3 de5 tai4 hao3 le5!"),
    ("不要走，决战到天亮！", "bu2 yao4 zou3, jue2 zhan4 dao4 tian1 liang4!"),
    ("今天手气不错！", "jin1 tian1 shou3 qi4 bu2 cuo4!"),
    ("又输了，真郁闷！", "you4 shu1 le5, zhen1 yu4 men4!"),
    ("哈哈，承让承让！", "ha1 ha1, cheng2 rang4 cheng2 rang4!"),
    ("和你合作真愉快！", "he2 ni3 he2 zuo4 zhen1 yu2 kuai4!"),
    ("运气不好，下把再来！", "yun4 qi5 bu4 hao3, xia4 ba3 zai4 lai2!"),
]

HONOURS = [("东风", "dong1 feng1"), ("南风", "nan2 feng1"), ("西风", "xi1 feng1"), ("北风", "bei3 feng1"),
           ("红中", "hong2 zhong1"), ("发财", "fa1 cai2"), ("白板", "bai2 ban3")]
NUMBERS = [("一", "yi1"), ("二", "er4"), ("三", "san1"), ("四", "si4"), ("五", "wu3"), ("六", "liu4"),
           ("七", "qi1"), ("八", "ba1"), ("九", "jiu3")]
UNITS = {"2": ("条", "tiao2"), "8": ("万", "wan4"), "4": ("筒", "tong3")}

# Claim suffixes and what they say.
CLAIMS = {"01": ("吃", "chi1"), "02": ("碰", "peng4"), "03": ("杠", "gang4"), "04": ("红中杠", "hong2 zhong1 gang4"),
          "05": ("宝杠", "bao3 gang4"), "06": ("暗杠", "an4 gang4"), "07": ("漂亮杠", "piao4 liang4 gang4"),
          "09": ("胡了", "hu2 le5")}


def tile_voices():
    """Suffix (without .wav) -> (characters, pinyin): suit digit 1 honours,
    2 bamboo, 8 characters, 4 dots, then the face."""
    out = {"1%d" % (i + 1): w for i, w in enumerate(HONOURS)}
    for digit, (unit, unit_py) in UNITS.items():
        for f, (num, num_py) in enumerate(NUMBERS, 1):
            out["%s%d" % (digit, f)] = (num + unit, num_py + " " + unit_py)
    return out


def phrase_voices():
    out = {}
    for prefix, phrases in (("0010", PHRASES_1), ("0020", PHRASES_2)):
        for n, p in enumerate(phrases, 1):
            out["%s%d" % (prefix, n)] = p
    return out


def chat_ini():
    """The default quick-phrase file, as GBK bytes with CR LF line ends."""
    lines = []
    for section, phrases in (("Phrase1", PHRASES_1), ("Phrase2", PHRASES_2)):
        lines.append("[%s]" % section)
        lines.append("num=%d" % len(phrases))
        lines += ["%d=%s" % (i, hanzi) for i, (hanzi, _) in enumerate(phrases, 1)]
        lines.append("")
    return "\r\n".join(lines).encode("gbk")
