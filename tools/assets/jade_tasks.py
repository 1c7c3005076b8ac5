"""The jade task definitions shipped with the table (jadetask.xml): three
levels and four tasks, every attribute the client reads, in GBK."""

LEVELS = (  # (colour as &H00BBGGRR, multiple)
    (0x00C000, 1),
    (0xFFC000, 2),
    (0x0080FF, 3),
)

TASKS = (  # (id, description, second description, prize pairs kind:count)
    (101, "最后一张牌出单3并获胜", "可获得翡翠1块", "1:1"),
    (102, "碰碰胡获胜", "可获得翡翠2块", "1:2"),
    (103, "清一色获胜", "可获得翡翠5块和香烟2包", "1:5;3:2"),
    (104, "连续获胜三局", "可获得翡翠8块", "1:8"),
)


def jadetask_xml():
    """The file as GBK bytes with CR LF line ends."""
    lines = ['<?xml version="1.0" encoding="GBK"?>', "<jadetask>", '  <rank n="%d">' % len(LEVELS)]
    for i, (color, multiple) in enumerate(LEVELS, 1):
        lines.append('    <lvl%d color="%d" mutiple="%d"/>' % (i, color, multiple))
    lines += ["  </rank>", '  <task n="%d">' % len(TASKS)]
    for i, (task_id, des, des2, prize) in enumerate(TASKS, 1):
        lines.append('    <task_%d id="%d" des="%s" des2="%s" prize="%s"/>' % (i, task_id, des, des2, prize))
    lines += ["  </task>", "</jadetask>", ""]
    return "\r\n".join(lines).encode("gbk")
