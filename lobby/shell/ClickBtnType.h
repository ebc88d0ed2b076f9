// ClickBtnType: the bottom bar's tabs, left to right.
#pragma once

enum class ClickBtnType { Battle = 0, Shop = 1, Equip = 2, Base = 3, Talent = 4 };
