#!/usr/bin/env python3
"""Writes the golden recordings of the printed pile-cap sheets straight from the sheets'
tables of coordinates, independently of the program's drawing code. One line per
primitive in the form of tests/support/drawing_golden.h; the tests compare them in any
order. The caps and the text measures are the fixtures of tests/footing/pilesheets_test.cpp:

  printer: every code-page character 0.7 pixel a point wide (10 pt: 105 twips, 16 pt:
           168 twips), a line as many pixels high as the font has points (10 pt:
           H = 150 twips, 16 pt: 240 twips);
  window:  Wv = 80 twips a character, Hv = 195 twips.

Run from this folder; a golden changes only with a reason in the commit message."""

PILE = "I-18 (0.18 x 0.18 x 12.00 m)"
SAFE = "รับน้ำหนักปลอดภัยไม่น้อยกว่า  7.50  T/ต้น"
TIE = "2ป-RB 6 mm @ 0.10 m"


def n874(t):
    return len(t.encode("cp874"))


class Page:
    def __init__(self, points):
        self.out = ["world 0.0000 0.0000 11910.0000 16845.0000 c0 w1"]
        self.points = points
        self.width = 1

    # Printer measures.
    def W(self, t):
        return 105 * n874(t) * (self.points / 10)

    def H(self):
        return 15 * self.points

    # Window measures.
    @staticmethod
    def Wv(t):
        return 80 * n874(t)

    Hv = 195

    def line(self, x1, y1, x2, y2, c=0):
        self.out.append("line %.4f %.4f %.4f %.4f c%d w%d" % (x1, y1, x2, y2, c, self.width))

    def box(self, x1, y1, x2, y2, c=0):
        self.out.append("box %.4f %.4f %.4f %.4f c%d w%d" % (x1, y1, x2, y2, c, self.width))

    def circle(self, x, y, r, c=0):
        self.out.append("circle %.4f %.4f %.4f %.4f c%d w%d" % (x, y, r, 0, c, self.width))

    def arc(self, x, y, r, a, b, c=0):
        self.out.append("arc %.4f %.4f %.4f %.4f..%.4f c%d w%d" % (x, y, r, a, b, c, self.width))

    def text(self, x, y, t):
        self.out.append('text %.4f %.4f %.4f %.4f c0 w%d %gpt "%s"' % (x, y, x, y, self.width, self.points, t))

    def write(self, name):
        with open(name, "w", encoding="utf-8") as f:
            f.write("\n".join(self.out) + "\n")


def lines(p, rows, c=0):
    for r in rows:
        p.line(*r, c)


# ---- The section of the sheets of two to five piles --------------------------------

def layer_figures(p):
    for t, y in (("0.05", 11085), ("0.10", 11285), ("0.10", 11535)):
        p.text(3740 - p.W(t), y - p.H() / 2, t)


def sheet_notes(p, piles, safe_y):
    p.line(7560, 10540, 9040, 10540)
    p.text(7990, 10450 - p.Hv, "1 - RB 20 รัดรอบ")
    p.text(7790, 11340 - p.H(), "คอนกรีตหยาบ")
    p.text(7790, 11610 - p.H(), "ทรายหยาบกระทุ้งแน่น")
    p.text(5340, 12210 - p.H(), PILE + " จำนวน %d ต้น" % piles)
    p.text(5340, safe_y - p.H(), SAFE)


def column(p, cx, cy, shape):
    box = {"square": (cx - 360, cy - 360, cx + 360, cy + 360),
           "tall": (cx - 360, cy - 480, cx + 360, cy + 480),
           "wide": (cx - 480, cy - 360, cx + 480, cy + 360)}[shape]
    p.box(*box)


def column_sizes(p, cx, cy, shape, a, b):
    ya = {"square": cy + 380, "tall": cy + 530, "wide": cy + 410}[shape]
    xb = {"square": cx + 410, "tall": cx + 410, "wide": cx + 530}[shape]
    p.text(cx - p.W(a) / 2, ya, a)
    p.text(xb, cy - p.H() / 2, b)


def stub(p, top):
    lines(p, [(5580, 10360, 5580, top), (6300, 10360, 6300, top),
              (5480, top, 5890, top), (6390, top, 5980, top), (5940, top - 100, 5940, top + 100),
              (5940, top - 100, 5890, top), (5940, top + 100, 5980, top)])


def section(p, heads, sides, bottom, top, ties, upper_bar=False, dashed=True, hook_bar_y=10540):
    lines(p, heads)
    for x in sides:
        p.line(x, 11060, x, 11860)
    lines(p, [(4140, 10360, 5580, 10360), (6300, 10360, 7740, 10360)])
    stub(p, top)
    lines(p, [(4140, 10360, 4140, 11160), (7740, 10360, 7740, 11160)])
    for a, b in bottom:
        p.line(a, 11160, b, 11160)
    lines(p, [(5680, 10860, 5680, top), (6190, 10860, 6190, top),
              (4980, 10860, 5680, 10860), (6190, 10860, 6910, 10860)])
    p.width = 3
    if upper_bar:
        p.line(4290, 10940, 7600, 10940, 13)
    lines(p, [(4290, 11010, 7600, 11010), (4290, 11010, 4290, 10510), (7600, 11010, 7600, 10510)], 13)
    if dashed:
        for k in range(10):
            p.line(4290 + 300 * k, 10540, 4540 + 300 * k, 10540, 13)
        p.line(7290, 10540, 7600, 10540, 13)
    p.width = 1
    for y in ties:
        p.line(5630, y, 6250, y)
    for x in (4320, 7560, 4760, 7120, 5300, 6580, 5940):
        p.circle(x, 10975, 20)
    p.circle(7560, hook_bar_y, 20)
    p.circle(4320, hook_bar_y, 20)
    p.width = 3
    p.arc(4320, 10540, 40, 3.14 * 0, 3.14, 13)
    p.line(4360, 10540, 4360, 10630, 13)
    p.arc(7560, 10540, 40, 0, 3.14, 13)
    p.line(7520, 10540, 7520, 10630, 13)
    p.width = 1
    p.arc(4980, 10830, 30, 1.57, 4.71)
    p.line(4980, 10800, 5030, 10800)
    p.arc(6910, 10830, 30, 4.71, 1.57)
    p.line(6910, 10800, 6850, 10800)
    for y in (11410, 11660):
        for a, b in bottom:
            p.line(a, y, b, y)


def section_dimensions(p, cap_bottom_extension=False):
    p.line(3340, 10360, 4040, 10360)
    if cap_bottom_extension:
        p.line(3340, 11160, 4040, 11160)
    lines(p, [(3740, 11010, 4040, 11010), (3740, 11410, 4040, 11410), (3740, 11660, 4040, 11660),
              (3390, 10310, 3390, 11210), (3790, 10960, 3790, 11710)])


def two_leaders_ground_and_notes(p):
    """Two, four and five piles (Parts' steps: leaders L2, L3, depth, ground, L4 to L6)."""
    lines(p, [(7340, 11000, 7340, 10005), (7120, 10950, 7120, 9710),
              (7340, 10005, 8540, 10005), (7120, 9710, 8540, 9710),
              (3140, 11160, 4040, 11160), (3240, 8800, 3240, 11220)])
    p.width = 3
    p.line(3140, 8860, 5530, 8860)
    p.width = 1
    lines(p, [(6840, 11340, 8740, 11340), (6840, 11610, 8990, 11610),
              (4740, 11760, 7140, 11760), (5140, 11760, 5140, 12260), (5140, 12260, 7890, 12260)])


TWO_HEADS = [(4540, 11060, 4940, 11060), (7340, 11060, 6940, 11060)]
TWO_SIDES = [4540, 4940, 7340, 6940]
TWO_BOTTOM = [(4140, 4540), (4940, 6940), (7340, 7740)]
THREE_HEADS = [(5740, 11060, 6140, 11060)] + TWO_HEADS
THREE_SIDES = [5740, 6140] + TWO_SIDES
THREE_BOTTOM = [(4140, 4540), (4940, 5740), (6140, 6940), (7340, 7740)]
SIX_TIES = [9040, 9390, 9740, 10090, 10440, 10790]
FIVE_TIES = [9390, 9740, 10090, 10440, 10790]


def square_plan(p, shape):
    p.box(4140, 4760, 7740, 8360)
    column(p, 5940, 6560, shape)
    lines(p, [(4540, 7760, 4940, 7760), (4740, 7960, 4740, 7560),
              (7340, 7760, 6940, 7760), (7140, 7960, 7140, 7560),
              (4540, 5360, 4940, 5360), (4740, 5160, 4740, 5560),
              (7340, 5360, 6940, 5360), (7140, 5160, 7140, 5560)])


def square_plan_dimensions(p):
    lines(p, [(4090, 4310, 7790, 4310), (4140, 4260, 4140, 4640), (7740, 4260, 7740, 4640),
              (3390, 4710, 3390, 8410), (3340, 4760, 4040, 4760), (3340, 8360, 4040, 8360)])


# ---- Two piles ----------------------------------------------------------------------

def two_piles(shape, a, b):
    p = Page(10)
    layer_figures(p)
    sheet_notes(p, 2, 12510)
    p.box(4140, 5510, 7740, 7610)
    column(p, 5940, 6560, shape)
    lines(p, [(4540, 6560, 4940, 6560), (4740, 6360, 4740, 6760),
              (7340, 6560, 6940, 6560), (7140, 6360, 7140, 6760)])
    lines(p, [(4090, 4860, 7790, 4860), (4140, 4810, 4140, 5360), (7740, 4810, 7740, 5360),
              (3390, 5460, 3390, 7660), (3340, 5510, 4040, 5510), (3340, 7610, 4040, 7610)])
    section(p, TWO_HEADS, TWO_SIDES, TWO_BOTTOM, 8760, SIX_TIES)
    section_dimensions(p)
    two_leaders_ground_and_notes(p)
    column_sizes(p, 5940, 6560, shape, a, b)
    return p


# ---- Three piles, on their sheet and on the sheet with a heading ------------------

def three_piles(shape, a, b, edge, heading=False):
    p = Page(16 if heading else 10)
    p.text(8440 - p.W(edge) / 2, 5540 - p.H(), edge)
    p.text(8440 - p.W(edge) / 2, 8170 - p.H(), edge)
    layer_figures(p)
    if heading:
        p.text(7840, 12060 - p.H(), "คอนกรีตหยาบ")
        p.text(6740, 12360 - p.H(), "ทรายหยาบกระทุ้งแน่น")
        p.text(5240, 12710 - p.H(), PILE)
    else:
        sheet_notes(p, 3, 12525)
    lines(p, [(5592.6, 5110, 6287.4, 5110), (4090, 7760, 4440, 8360), (7790, 7760, 7440, 8360),
              (4440, 8360, 7440, 8360), (4090, 7760, 5592.6, 5110), (7790, 7760, 6287.4, 5110)])
    column(p, 5940, 7060, shape)
    lines(p, [(7740, 5110, 8340, 5110), (7740, 8360, 8340, 8360), (8290, 5060, 8290, 8410),
              (8040, 7120, 8340, 7120), (7940, 7760, 8340, 7760), (7940, 5660, 8340, 5660),
              (4740, 8460, 4740, 9060), (7140, 8460, 7140, 9060), (4690, 8710, 7190, 8710),
              (5940, 8460, 5940, 8760), (4690, 9010, 7190, 9010),
              (3390, 5060, 3390, 8410), (3340, 5110, 4040, 5110), (3340, 8360, 4040, 8360)])
    lines(p, [(4540, 7760, 4940, 7760), (4740, 7960, 4740, 7560),
              (7340, 7760, 6940, 7760), (7140, 7960, 7140, 7560),
              (5740, 5660, 6140, 5660), (5940, 5460, 5940, 5860)])
    section(p, THREE_HEADS, THREE_SIDES, THREE_BOTTOM, 9260, FIVE_TIES, upper_bar=True,
            dashed=not heading, hook_bar_y=10550 if heading else 10540)
    section_dimensions(p, cap_bottom_extension=True)
    if heading:
        for x, y0, y1 in ((7340, 11000, 10005), (7120, 10950, 9710), (6900, 10940, 9415),
                          (6640, 11285, 12110), (6540, 11535, 12410)):
            p.line(x, y0, x, y1, 9)
            p.line(x, y1, 8540, y1, 9)
        p.line(7580, 10550, 8540, 10550, 9)
        lines(p, [(4740, 11760, 7140, 11760), (5140, 11760, 5140, 12760), (5140, 12760, 8540, 12760)], 10)
    else:
        lines(p, [(7340, 11000, 7340, 9415), (7120, 10950, 7120, 9415), (6900, 10940, 6900, 9415),
                  (6900, 9415, 8540, 9415), (3140, 11160, 3640, 11160), (3240, 9210, 3240, 11220)])
        p.width = 3
        p.line(3140, 9310, 5530, 9310)
        p.width = 1
        lines(p, [(6840, 11340, 8740, 11340), (6840, 11610, 8990, 11610),
                  (4740, 11760, 7140, 11760), (5140, 11760, 5140, 12260), (5140, 12260, 7890, 12260)])
    column_sizes(p, 5940, 7060, shape, a, b)
    return p


# ---- Four and five piles ----------------------------------------------------------

def four_or_five_piles(piles, shape, a, b):
    p = Page(10)
    layer_figures(p)
    sheet_notes(p, piles, 12510)
    square_plan(p, shape)
    if piles == 5:
        lines(p, [(5740, 6560, 6140, 6560), (5940, 6360, 5940, 6760)])
    square_plan_dimensions(p)
    if piles == 4:
        section(p, TWO_HEADS, TWO_SIDES, TWO_BOTTOM, 8760, SIX_TIES)
    else:
        section(p, THREE_HEADS, THREE_SIDES, THREE_BOTTOM, 8760, SIX_TIES)
    section_dimensions(p)
    two_leaders_ground_and_notes(p)
    column_sizes(p, 5940, 6560, shape, a, b)
    return p


# ---- One pile ----------------------------------------------------------------------

def one_pile(bars, shape, a, b):
    p = Page(10)
    # Left plan: the cap, its centre mark, the column (the screen figure's plan moved by
    # (-3320, 2860)).
    p.box(4080, 4410, 5580, 5910)
    lines(p, [(4630, 5160, 5025, 5160), (4830, 4960, 4830, 5360)])
    # Right plan (moved by (-3200, 2860)).
    p.box(6300, 4410, 7800, 5910)
    p.box(6400, 4510, 7700, 5810, 13)
    for x, y in ((6440, 5770), (6440, 4550), (7660, 4550), (7660, 5770),
                 (7050, 5770), (7050, 4550), (6440, 5160), (7660, 5160)):
        p.circle(x, y, 30, 13)
    if bars == 16:
        for x, y in ((6440, 5465), (6440, 4855), (7660, 4855), (7660, 5465),
                     (7355, 5770), (7355, 4550), (6745, 5770), (6745, 4550)):
            p.circle(x, y, 30, 0)
    lines(p, [(6440, 5110, 7050, 4510), (6395, 5155, 7015, 5775), (7055, 4510, 7700, 5155),
              (7085, 5770, 7700, 5160), (7090, 4510, 7090, 4680), (7007, 4510, 7007, 4680),
              (7640, 4510, 7520, 4635), (7700, 4565, 7590, 4695)], 13)
    lines(p, [(6855, 5160, 7250, 5160), (7050, 4960, 7050, 5360)])
    left, right = {"square": ((4530, 4860, 5130, 5460), (6750, 4860, 7350, 5460)),
                   "wide": ((4430, 4860, 5230, 5460), (6650, 4860, 7450, 5460)),
                   "tall": ((4520, 4760, 5120, 5560), (6760, 4760, 7360, 5560))}[shape]
    p.box(*left)
    p.box(*right)
    # Section.
    lines(p, [(5580, 8960, 6300, 8960), (5580, 8960, 5580, 10160), (6300, 8960, 6300, 10160),
              (4940, 10060, 5640, 10060), (4940, 10060, 4940, 10560), (4940, 10560, 7640, 10560),
              (4890, 8460, 5580, 8460), (6990, 8460, 6300, 8460),
              (5580, 8460, 5580, 7060), (6300, 8460, 6300, 7060),
              (5480, 7060, 5740, 7060), (6400, 7060, 6150, 7060), (5940, 6960, 5940, 7160),
              (5940, 6960, 5720, 7060), (5940, 7160, 6160, 7060),
              (4890, 8460, 4890, 9460), (6990, 8460, 6990, 9460),
              (4890, 9460, 5580, 9460), (6990, 9460, 6300, 9460)])
    p.width = 2
    lines(p, [(5680, 8860, 5680, 7060), (6200, 8860, 6200, 7060), (5680, 8860, 5380, 8860),
              (6200, 8860, 6500, 8860), (5380, 8860, 5380, 8760), (6500, 8860, 6500, 8760)])
    p.width = 1
    for y in (8760, 8410, 8010, 7610, 7210):
        p.line(5630, y, 6250, y)
    p.width = 2
    lines(p, [(5040, 9360, 5040, 8610), (5040, 8610, 5140, 8610), (5040, 9360, 5140, 9360),
              (6840, 9360, 6840, 8610), (6840, 8610, 6740, 8610), (6840, 9360, 6740, 9360)], 13)
    for x in ((5940, 5490, 6390) if bars == 16 else (5940,)):
        lines(p, [(x, 8610, x, 8730), (x, 8835, x, 8935), (x, 9035, x, 9135), (x, 9240, x, 9360)], 13)
    p.width = 1
    for y in (8725, 8912, 9099, 9285):
        p.line(4990, y, 6890, y, 13)
    lines(p, [(4900, 9710, 5580, 9710), (6300, 9710, 6980, 9710),
              (4900, 9960, 5580, 9960), (6300, 9960, 6980, 9960)])
    lines(p, [(3980, 3760, 5740, 3760), (4080, 3710, 4080, 4260), (5580, 3710, 5580, 4260),
              (3480, 4360, 3480, 5960), (3880, 4410, 3380, 4410), (3880, 5910, 3380, 5910),
              (4040, 8460, 4740, 8460), (4040, 9460, 4740, 9460), (4090, 8410, 4090, 9520),
              (4440, 8960, 4740, 8960), (4640, 8410, 4640, 10010),
              (4440, 9710, 4740, 9710), (4440, 9960, 4740, 9960)])
    p.width = 3
    p.line(3140, 7160, 5530, 7160)
    p.width = 1
    lines(p, [(3140, 9460, 4040, 9460), (3240, 7100, 3240, 9520),
              (6640, 8725, 6640, 8010), (6640, 8010, 8540, 8010), (6840, 9150, 8920, 9150),
              (6840, 9560, 8540, 9560), (6840, 9860, 8540, 9860)])
    # Texts: printer measures on the 8-bar sheet, the window's on the 16-bar sheet.
    if bars == 16:
        W, H = p.Wv, p.Hv
    else:
        W, H = p.W, p.H()
    ya = {"square": 5480, "wide": 5510, "tall": 5610}[shape]
    xb = {"square": 5180, "wide": 5280, "tall": 5180}[shape]
    p.text(4850 - W(a) / 2, ya, a)
    p.text(xb, 5160 - H / 2, b)
    p.text(4440 - W("0.10"), 9585 - H / 2, "0.10")
    p.text(4440 - W("0.10"), 9835 - H / 2, "0.10")
    p.text(6840, (7950 if bars == 16 else 7880) - H, TIE)
    p.text(7810, 9490 - H, "คอนกรีตหยาบ")
    p.text(7340, 9790 - H, "ทรายหยาบกระทุ้งแน่น")
    p.text(5040, 10455 - H, PILE + " จำนวน 1 ต้น")
    p.text(5040, 10660, SAFE)
    return p


# ---- Whole pages: heading or header block (cm), drawing (twips), title (cm) ---------

CM_PER_PX = 2.54 / 96
PAGE_CM = (794 * CM_PER_PX, 1123 * CM_PER_PX)


def world(out, unit):
    if unit == "cm":
        out.append("world 0.0000 0.0000 %.4f %.4f c0 w1" % PAGE_CM)
    else:
        out.append("world 0.0000 0.0000 11910.0000 16845.0000 c0 w1")


def cm_width(t, points):
    return 0.7 * points * n874(t) * CM_PER_PX


def cm_text(out, x, y, t, points, bold=False, underline=False):
    out.append('text %.4f %.4f %.4f %.4f c0 w1 %gpt%s%s "%s"'
               % (x, y, x, y, points, " bold" if bold else "", " underline" if underline else "", t))


def heading_block(out, project, engineer, version, footing, date):
    """The block 2.5 cm from the top: two rules of 75 "=" around two text lines, each with
    its left text, a text centred in 20-pt bold and a text from 14 cm; 16-pt lines."""
    world(out, "cm")
    y, line = 2.5, 16 * CM_PER_PX
    cm_text(out, 0, y, "=" * 75, 16)
    y += line
    for left, centred, right in ((project, "VAQ-RC", "วันที่ : " + date), (engineer, version, footing)):
        cm_text(out, 0, y, left, 16)
        cm_text(out, (PAGE_CM[0] - cm_width(centred, 20)) / 2, y, centred, 20, bold=True)
        cm_text(out, 14, y, right, 16)
        y += line
    cm_text(out, 0, y, "=" * 75, 16)


def drawing_title(out, t):
    world(out, "cm")
    cm_text(out, (PAGE_CM[0] - cm_width(t, 20)) / 2, 23, t, 20, bold=True, underline=True)
    world(out, "twips")


def heading_page(drawing, k):
    """The sheet with a heading block: the project's heading and the cap number."""
    out = ["world 0.0000 0.0000 11910.0000 16845.0000 c0 w1"]
    project = "อาคาร A" + " " * (80 - n874("อาคาร A"))
    engineer = "Somchai" + " " * 33
    heading_block(out, "โครงการ : " + project, "วิศวกร : " + engineer, "Version  1.00",
                  "ฐานรากที่ :  %d " % k, "05-03-2024")
    world(out, "twips")
    out += drawing.out
    drawing_title(out, "ฐานรากที่ :  %d " % k)
    return out


def one_pile_page(drawing, name):
    """The one-pile sheet: the footing-sheet header with the cap's name."""
    out = ["world 0.0000 0.0000 11910.0000 16845.0000 c0 w1"]
    heading_block(out, "โครงการ : Project01", "วิศวกร : Noname", "Version  1.5", "ฐานราก : " + name,
                  "05-03-2024")
    out += drawing.out
    drawing_title(out, name)
    return out


def write_page(name, out):
    with open(name, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


one_pile(8, "square", "0.30", "0.30").write("onepile8.txt")
one_pile(16, "wide", "0.40", "0.30").write("onepile16.txt")
two_piles("tall", "0.30", "0.40").write("twopiles.txt")
three_piles("square", "0.30", "0.30", "0.20").write("threepiles.txt")
four_or_five_piles(4, "wide", "0.40", "0.30").write("fourpiles.txt")
four_or_five_piles(5, "tall", "0.30", "0.40").write("fivepiles.txt")
three_piles("wide", "0.40", "0.30", "0.20", heading=True).write("heading_threepiles.txt")
write_page("page_heading_threepiles.txt", heading_page(three_piles("wide", "0.40", "0.30", "0.20", heading=True), 3))
write_page("page_heading_fourpiles.txt", heading_page(four_or_five_piles(4, "wide", "0.40", "0.30"), 4))
write_page("page_onepile16.txt", one_pile_page(one_pile(16, "wide", "0.40", "0.30"), "F7"))
