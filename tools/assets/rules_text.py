"""The default rules text shown by the table's rules window (rule.ini)."""

RULES = """一、基本规则
  四人一桌，每人起手十三张牌，庄家多摸一张。
  轮流摸牌、打牌，可以吃、碰、杠他人打出的牌。

二、胡牌
  四组顺子或刻子加一对将牌即可胡牌。
  番数不够不能胡牌，强行胡牌算作诈胡。

三、红中玩法
  红中可以代替任意一张牌；红中杠另计番数。

四、皮子玩法
  翻出的皮子牌可以开杠，皮杠另计番数。

五、结算
  胡牌一方按番数赢得其他玩家的分数，
  流局不计输赢。

六、托管
  连续超时或按下老板键（F1）后，系统代为出牌。
"""


def rule_ini():
    """The rules file, as GBK bytes with CR LF line ends."""
    return RULES.replace("\n", "\r\n").encode("gbk")
