"""The rows of our config tables. Values are ours, chosen for a small but
playable first chapter; grow them here as the game needs more.

Rules the data keeps for the code that reads it:
- tables scanned by number have keys 1..N without gaps (language list, items,
  rewards, heroes, gear, missions, talents, weapons, ...);
- static_dna_data holds 1..200 (general) and 241..261 (core, levels rising);
- static_weapon_attribute keeps the card rows the weapon code reads by key
  (W001 3, W002 5, W003 7, W004 9, W006 11, W007 13, W008 31, W009 33,
  W010 35, W011 37, W015 45, W016 47, W017 76/77, W018 78/79), each card's
  evolved (level 6) row right after its level 1 row, and after the cards
  one row per hero's skill (S001..S019) for the statistics' names;
- every level director has rows 1 and 2 whose MapKind holds the arena kind
  and the background id.
"""

HEROES = [n for n in range(1, 20)]          # row 13 exists but is not offered
PLAYABLE = [n for n in HEROES if n != 13]
CARDS = [f'W{n:03d}' for n in range(1, 19)]
PASSIVES = [f'F{n:03d}' for n in range(1, 14)]

EN_TEXTS = {
    92: 'Equip', 93: 'Unequip', 341: 'Level up', 342: 'Max level', 356: 'Merge', 357: 'Reset',
    358: 'Take it', 359: 'Watch ad for more', 367: 'Revive?', 368: 'Not enough revive coins',
    683: 'Not enough gems', 688: 'Best time: ', 699: 'Not enough gold', 700: 'Daily', 701: 'Weekly',
    702: 'Achievements', 703: 'Claim', 704: 'Claimed', 721: 'UID: ', 731: 'Sign in', 732: 'Day {0}',
    733: 'Signed', 744: 'Mail', 753: 'Energy', 772: 'Patrol', 788: 'Quick patrol', 789: 'Free',
    791: 'Buy', 801: 'Shop', 817: 'Gold challenge', 818: 'Elite levels', 819: 'Talents', 838: ' to unlock',
    840: 'Level up! Lv.', 841: 'Artifacts', 842: 'Heroes', 860: 'Coming soon', 892: 'Monthly card',
    893: 'Growth fund', 894: 'First purchase', 1019: 'Not enough coins or exp bottles',
    1035: 'Try again', 1036: 'Open x1', 1037: 'Open x10', 1040: 'Already at the level cap',
    1082: 'Victory', 1083: 'Defeat', 1097: 'd', 1098: 'h', 1099: 'm', 1100: 's', 1101: 'Gift code',
    1102: 'ID ', 1103: 'Upgrade done', 1104: 'Merge done', 1105: 'Nothing to merge',
    1116: 'Common', 1117: 'Superior', 1118: 'Excellent', 1119: 'Outstanding', 1120: 'Outstanding+1',
    1121: 'Outstanding+2', 1122: 'Epic', 1123: 'Epic+1', 1124: 'Epic+2', 1125: 'Legend',
    1128: 'Necklace', 1129: 'Gloves', 1130: 'Cuirass', 1131: 'Belt', 1132: 'Shoes', 1133: 'Weapon',
    1134: 'Equipment', 1157: 'That gift code is not valid', 1169: 'Attack', 1170: 'HP', 1171: 'Level',
    1185: 'Tap to continue',
}
ZH_TEXTS = {
    1097: '天', 1098: '时', 1099: '分', 1100: '秒', 1116: '普通', 1117: '优秀', 1118: '精良', 1119: '史诗',
    1122: '传说', 1125: '神话', 1128: '项链', 1129: '手套', 1130: '护甲', 1131: '腰带', 1132: '鞋子',
    1133: '武器', 1157: '兑换码无效', 367: '复活？', 358: '领取', 1082: '胜利', 1083: '失败',
}
TW_TEXTS = {
    1097: '天', 1098: '時', 1099: '分', 1100: '秒', 1116: '普通', 1117: '優秀', 1118: '精良', 1119: '史詩',
    1122: '傳說', 1125: '神話', 1128: '項鍊', 1129: '手套', 1130: '護甲', 1131: '腰帶', 1132: '鞋子',
    1133: '武器', 1157: '兌換碼無效', 367: '復活？', 358: '領取', 1082: '勝利', 1083: '失敗',
}
FIXED_TEXT_COUNT = 1200


class Texts:
    """static_language_list: ids 1..1200 are fixed text ids, named keys follow."""

    def __init__(self):
        self.keyed = []  # (key, en, zh, tw)

    def key(self, key, en, zh=None, tw=None):
        self.keyed.append((key, en, zh or en, tw or zh or en))
        return key

    def fill(self, add):
        for i in range(1, FIXED_TEXT_COUNT + 1):
            en = EN_TEXTS.get(i, f'#{i}')
            add('static_language_list', OrderId=i, LanguageId=str(i), En=en,
                Zh=ZH_TEXTS.get(i, en), ZhTW=TW_TEXTS.get(i, ZH_TEXTS.get(i, en)))
        for n, (key, en, zh, tw) in enumerate(self.keyed, start=FIXED_TEXT_COUNT + 1):
            add('static_language_list', OrderId=n, LanguageId=key, En=en, Zh=zh, ZhTW=tw)


def fill(add):
    t = Texts()
    weapons(add, t)
    passives(add, t)
    heroes(add, t)
    gear(add, t)
    enemies(add)
    levels(add, t)
    economy(add, t)
    lobby(add, t)
    unread(add)
    skill_statistics(add, t)
    t.fill(add)


# --- cards and hero weapons -----------------------------------------------

CARD_NAMES = {
    'W001': ('Orbit Blades', 'swords circle you'), 'W002': ('Frost Aura', 'a cold ring hurts nearby foes'),
    'W003': ('Bouncing Disc', 'a disc bounces off the screen edges'), 'W004': ('Spirit Daggers', 'daggers fly at the nearest foe'),
    'W005': ('Lucky Charm', 'a charm with no attack of its own'), 'W006': ('Arcane Bolt', 'bolts seek the nearest foe'),
    'W007': ('Fire Trail', 'leaves burning patches'), 'W008': ('Thorn Flower', 'flowers bloom and strike'),
    'W009': ('Fang Strike', 'fangs bite from the ground'), 'W010': ('Whirlwind', 'a tornado roams the field'),
    'W011': ('Snowball', 'a rolling snowball grows'), 'W012': ('Iron Skin', 'no attack of its own'),
    'W013': ('Swift Boots', 'no attack of its own'), 'W014': ('Old Map', 'no attack of its own'),
    'W015': ('Bomb Parcel', 'parcels burst on hit'), 'W016': ('Petrify Ray', 'turns foes to stone'),
    'W017': ('Corner Blades', 'blades sweep the four corners'), 'W018': ('Meteor Rain', 'meteors fall around you'),
}
# Rates: damage = (mult x (level - 1) + rate) x the hero's attack.
CARD_DAMAGE = {
    'W001': ('0.6', '0.15', '8'), 'W002': ('0.3', '0.08', '3'), 'W003': ('0.8', '0.2', '7'),
    'W004': ('0.5', '0.12', '10'), 'W005': ('0', '0', '0'), 'W006': ('0.7', '0.15', '5'),
    'W007': ('0.25', '0.06', '4'), 'W008': ('0.9', '0.2', '4'), 'W009': ('1.1', '0.25', '3'),
    'W010': ('0.4', '0.1', '4'), 'W011': ('0.8', '0.2', '3'), 'W012': ('0', '0', '0'),
    'W013': ('0', '0', '0'), 'W014': ('0', '0', '0'), 'W015': ('1.2', '0.3', '4'),
    'W016': ('0.6', '0.15', '5'), 'W017': ('0.9', '0.2', '5'), 'W018': ('1.0', '0.25', '5'),
}
CARD_PAIR = {  # passive card that evolves the weapon
    'W001': 'F001', 'W002': 'F002', 'W003': 'F003', 'W004': 'F004', 'W006': 'F005', 'W007': 'F006',
    'W008': 'F008', 'W009': 'F009', 'W010': 'F010', 'W011': 'F011', 'W015': 'F012', 'W016': 'F013',
    'W017': 'F007', 'W018': 'F007',
}
HERO_NAMES = {
    1: 'Ember', 2: 'Gunner', 3: 'Tinker', 4: 'Reaver', 5: 'Blaze', 6: 'Stormcaller', 7: 'Lumen',
    8: 'Sparkwright', 9: 'Swordsaint', 10: 'Warden', 11: 'Bulwark', 12: 'Bladedancer', 13: 'Wanderer',
    14: 'Rifleman', 15: 'Cardsharp', 16: 'Hunter', 17: 'Chainer', 18: 'Tidecaller', 19: 'Voidwalker',
}

# Row key of each hero's weapon (base row; its evolved row follows) and skill row.
HERO_WEAPON_ROW = {}
HERO_SKILL_ROW = {}


def weapon_layout():
    """Key -> (weapon id, star) in our fixed layout (keys 1..90, no gaps)."""
    rows = {}

    def pair(key, wid):
        rows[key] = (wid, 1)
        rows[key + 1] = (wid, 6)

    for key, wid in [(1, 'W005'), (3, 'W001'), (5, 'W002'), (7, 'W003'), (9, 'W004'), (11, 'W006'), (13, 'W007')]:
        pair(key, wid)
    for i, hero in enumerate([1, 2, 3, 4, 5, 6, 7, 8]):
        pair(15 + 2 * i, f'J{hero:03d}')
        HERO_WEAPON_ROW[hero] = 15 + 2 * i
    for i, wid in enumerate(['W008', 'W009', 'W010', 'W011', 'W012', 'W013', 'W014', 'W015', 'W016']):
        pair(31 + 2 * i, wid)
    for i, hero in enumerate([9, 10, 11, 12, 14, 15, 16, 17, 18, 19]):
        pair(49 + 2 * i, f'J{hero:03d}')
        HERO_WEAPON_ROW[hero] = 49 + 2 * i
    HERO_WEAPON_ROW[13] = HERO_WEAPON_ROW[12]
    skill_keys = list(range(69, 76)) + list(range(80, 91))
    for key, hero in zip(skill_keys, PLAYABLE):
        rows[key] = (f'K{hero:03d}', 1)
        HERO_SKILL_ROW[hero] = key
    HERO_SKILL_ROW[13] = HERO_SKILL_ROW[12]
    pair(76, 'W017')
    pair(78, 'W018')
    assert sorted(rows) == list(range(1, 91))
    return rows


def weapons(add, t):
    for key, (wid, star) in sorted(weapon_layout().items()):
        if wid.startswith('W'):
            name, desc = CARD_NAMES[wid]
            rate, mult, cd = CARD_DAMAGE[wid]
            evolved = star == 6
            add('static_weapon_attribute', OrderId=key, Star=star, WeaponId=wid,
                Name=t.key(f'{wid}_name{"_evo" if evolved else ""}', ('Super ' if evolved else '') + name),
                EnglishName=name, ChineseName=name, Quality=3 if evolved else 1, Dph=10, DphAdd=2,
                DpgRate=rate, DpgMutiply=mult, CD=cd, ON='1', MoveSpeed='3' if wid == 'W007' else '5',
                ColliderSize=1, Effect='', Desc=t.key(f'{wid}_desc{"_evo" if evolved else ""}', desc.capitalize() + '.'),
                LvUpDesc=t.key(f'{wid}_lvup{"_evo" if evolved else ""}', 'More damage.'),
                Skill='', SkillUpDesc='', PjId=0, IconID=int(wid[1:]), CareerId=0, Filter=0,
                Formula=CARD_PAIR.get(wid, ''))
        elif wid.startswith('J'):
            hero = int(wid[1:])
            evolved = star == 6
            add('static_weapon_attribute', OrderId=key, Star=star, WeaponId=wid,
                Name=t.key(f'{wid}_name{"_evo" if evolved else ""}', f'{HERO_NAMES[hero]}\'s weapon'),
                EnglishName=f'{HERO_NAMES[hero]} weapon', ChineseName=f'{HERO_NAMES[hero]} weapon', Quality=1,
                Dph=20 + hero, DphAdd=4, DpgRate='1', DpgMutiply='0.1', CD='0.6', ON='1', MoveSpeed='8',
                ColliderSize=1, Desc=t.key(f'{wid}_desc{"_evo" if evolved else ""}', 'The hero\'s own attack.'),
                LvUpDesc='', PjId=hero, IconID=100 + hero, CareerId=hero, Formula=wid + 'W')
        else:
            hero = int(wid[1:])
            add('static_weapon_attribute', OrderId=key, Star=1, WeaponId=wid,
                Name=t.key(f'{wid}_name', f'{HERO_NAMES[hero]}\'s skill'), EnglishName='skill', ChineseName='skill',
                Quality=1, Dph=0, DphAdd=0, DpgRate='2', DpgMutiply='0', CD='20', ON='1', MoveSpeed='0',
                Desc=t.key(f'{wid}_desc', 'Unleashes the hero\'s power.'), PjId=0, IconID=200 + hero,
                CareerId=hero)


def skill_statistics(add, t):
    """Rows 91..109: the pause statistics name each hero's skill by its id S0nn."""
    layout = weapon_layout()
    for i, hero in enumerate(HEROES):
        wid = f'S{hero:03d}'
        skill_card = layout[HERO_SKILL_ROW[hero]][0]
        add('static_weapon_attribute', OrderId=91 + i, Star=1, WeaponId=wid,
            Name=t.key(f'{wid}_name', f'{HERO_NAMES[hero]}\'s skill'), EnglishName='skill', ChineseName='skill',
            Quality=1, Desc=f'{skill_card}_desc',
            CareerId=hero)


PASSIVE_NAMES = {
    'F001': 'Blade Oil', 'F002': 'Frost Gem', 'F003': 'Springs', 'F004': 'Quick Draw', 'F005': 'Focus Lens',
    'F006': 'Fuel', 'F007': 'Star Map', 'F008': 'Rich Soil', 'F009': 'Sharp Teeth', 'F010': 'Feather',
    'F011': 'Cold Heart', 'F012': 'Gunpowder', 'F013': 'Mushroom',
}


def passives(add, t):
    key = 1
    evolves = {}
    for w, f in CARD_PAIR.items():
        evolves.setdefault(f, []).append(w)
    for fid in PASSIVES:
        for star in range(1, 6):
            add('static_buff_data', OrderId=key, IsShow=1, Star=star, WeaponId=fid,
                Name=t.key(f'{fid}_name' if star == 1 else f'{fid}_name{star}', PASSIVE_NAMES[fid]),
                Desc=t.key(f'{fid}_desc{star}', f'{PASSIVE_NAMES[fid]}, level {star}.'),
                EnglishName=PASSIVE_NAMES[fid], ChineseName=PASSIVE_NAMES[fid], Quality=1, Skill='',
                Attribute=str(star * 10), IconID=int(fid[1:]), Filter=0, Formula='|'.join(evolves.get(fid, [])))
            key += 1


# --- heroes ---------------------------------------------------------------

def heroes(add, t):
    for n in HEROES:
        cid = f'C{n:03d}'
        add('static_character_attribute', OrderId=n, CharacterId=cid,
            Name=t.key(f'{cid}_name', HERO_NAMES[n]), ChineseName=HERO_NAMES[n], StoreId=n, RaceType=1 + n % 3,
            Tier=1 + (n - 1) // 5, Hp=200 + 10 * n, Dph=100 + 5 * n, Crit=5, CritDamage='1.5', SkillCost=100,
            Weapon=HERO_WEAPON_ROW[n], Skill=HERO_SKILL_ROW[n], GreenSkill=6 + (n % 10), BlueSkill=16 + (n % 10),
            PurpleSkill=26 + (n % 10), GoldSkill=36 + (n % 10), RedSkill=2001 + (n % 21), MoveSpeed='3',
            ExpLevel=10, ExpLevelPlus='1.2', CharacterDieSfx=28, CharacterSpawnSfx=29, SkillRecharge=20)
    for lv in range(1, 101):
        add('static_character_upgrade', OrderId=lv, Level=lv, Amount=lv * 2, Gold=lv * 500)


# --- gear, skills, talents ------------------------------------------------

SLOTS = {1: 'Weapon', 2: 'Necklace', 3: 'Gloves', 4: 'Cuirass', 5: 'Belt', 6: 'Shoes'}
QUALITIES = [10, 20, 30, 40, 41, 42, 50, 51, 52, 60, 61, 62]


def gear(add, t):
    key = 1
    for slot, sname in SLOTS.items():
        for i in range(1, 5):
            wid = f'E{slot}{i:02d}'
            add('static_gear_data', OrderId=key, WeaponId=wid, Name=t.key(f'{wid}_name', f'{sname} {i}'),
                ChineseName=sname, Desc=t.key(f'{wid}_desc', f'A sturdy {sname.lower()}.'), ChineseDESC='',
                Type=slot, Artifact=0, GreenSkill=6 + key % 10, BlueSkill=16 + key % 10, PurpleSkill=26 + key % 10,
                GoldSkill=36 + key % 10, RedSkill=2001 + key % 21, ImageId=wid, Paper=slot)
            key += 1
    for lv in range(1, 101):
        add('static_gear_paper', OrderId=lv, Level=lv, Amount=1 + lv // 5, Gold=200 * lv)
        add('static_upgrade_level', OrderId=lv, CharacterATK=5, CharacterHP=20, NecklaceATK=3, GloveATK=3,
            TopHP=12, TrousersHP=10, ShoesHP=8)
    key = 1
    for slot in SLOTS:
        for q in QUALITIES:
            add('static_upgrade_data', OrderId=key, Code=slot, CharacterId=q,
                QualityDesc=str(1116 + QUALITIES.index(q) if q < 60 else 1125), BaseAtk=10 + q, UpgradeATK=2 + q // 10,
                EvolveATK=q, BaseHp=40 + 2 * q, UpgradeHp=8 + q // 5, EvolveHp=2 * q, LevelCap=20 + q)
            key += 1
    for i, q in enumerate(QUALITIES, start=1):
        # Three of a kind make the next step: the main and two materials, the
        # merge views' two slots (a formula can ask for one or two, no more).
        add('static_combine_formula', OrderId=i, QualityId=q, CostType=1 if q < 40 else 2, CostNum=2)

    # Gear skills: 1..80 and 2001..2021. 1-40 percent stats, 67-70 account bonuses.
    for sid in list(range(1, 81)) + list(range(2001, 2022)):
        if sid in (67, 68, 69, 70):
            stype, extra, p1 = 3, 0, 0
        elif sid <= 40:
            stype, extra, p1 = 1, 1 + sid % 2, 2 + sid % 5
        else:
            stype, extra, p1 = 2, 0, 10 + sid % 20
        add('static_gearskill_data', OrderId=sid, SkillDesc=t.key(f'skill_{sid}', f'Skill {sid}'),
            SkillShortDESC='', SkillLongDESC='', SkillType=stype, EffectType=sid % 7, ExtraType1=extra,
            Param1=p1, Param2=0, Param3='0', Param4='0')

    # Talents: 1..200 general (3 on odd levels, 2 on even ones), 241..261 core.
    key, level = 1, 1
    while key <= 200:
        for _ in range(3 if level % 2 else 2):
            if key > 200:
                break
            kind = key % 4
            add('static_dna_data', OrderId=key, EvolveId=key, PlayerLevel=level, Core=0, Gold=100 * level,
                Dna=1, AttackAdd=5 if kind == 0 else 0, HpAdd=20 if kind == 1 else 0, BlockAdd=1 if kind == 2 else 0,
                HealAdd=1 if kind == 3 else 0, Name=t.key(f'dna_{key}', f'Talent {key}'),
                Desc=t.key(f'dna_{key}_desc', 'A small boost.'), DnaIcon=f'dna{kind}')
            key += 1
        level += 1
    top = level - 1
    for i, key in enumerate(range(241, 262)):
        add('static_dna_data', OrderId=key, EvolveId=1000 + i + 1, PlayerLevel=round(top * (i + 1) / 21), Core=1,
            Gold=2000 + 500 * i, Dna=1, CoreBuff=3001 + i, Name=t.key(f'dna_{key}', f'Core talent {i + 1}'),
            Desc=t.key(f'dna_{key}_desc', 'A battle power.'), DnaIcon='core')

    # Artifacts: every card's museum entry, levels 1..10, consecutive rows.
    key = 1
    for cid in CARDS + PASSIVES:
        for lv in range(1, 11):
            add('static_artifact_data', OrderId=key, Id=cid, DESC=t.key(f'art_{cid}', f'Artifact of {cid}'),
                Type=1 if cid.startswith('W') else 2, Default=1 if lv == 1 else 0, Level=lv,
                MissionId=5000 + (key - 1), MissionDESC='', EffectType=6 + key % 30, EffectDESC=t.key(f'art_{cid}_{lv}', f'+{lv * 5}%'),
                UpgradeNum='' if lv == 10 else str(lv * 100))
            key += 1


# --- enemies and levels ---------------------------------------------------

MONSTERS = ['Slime', 'Bat', 'Skeleton', 'Goblin', 'Imp', 'Wolf', 'Ghost', 'Golem', 'Archer', 'Bomber',
            'Dasher', 'Wisp']


def monster_row(add, table, key, cid, name, hp, dph, **extra):
    fields = dict(OrderId=key, CharacterId=cid, EnglishName=name, ChineseName=name, Type=extra.pop('Type', 1),
                  Ad=0, LevelAdd='0', Hp=hp, Dph=dph, DphAdd=1, Crit='0', CritDamage='1', React='0',
                  Ms1=extra.pop('Ms1', '1.2'), Ms2='0', Hps='0', PjId=extra.pop('PjId', 0), PjATK=0, PjATKadd=0,
                  PjSpeed='0', ON='1', PjReact=0, Skill='',
                  # Sheet cells "column,row": each kind has a walk row and a death row.
                  MoveKey=f'0,{2 * (key - 1)}', GoldmoveKey=f'0,{2 * (key - 1)}', MoveLen=4,
                  DeadKey=f'0,{2 * (key - 1) + 1}', GolddeadKey=f'0,{2 * (key - 1) + 1}', DeadLen=6, EffectType=0,
                  OnhitSfx=11, MuzzleSfx=0, CharacterDieSfx=14, CharacterSpawnSfx=0, CharacterMaxlv=99,
                  # Chance of each exp stone size, smallest first; the largest is the fallback.
                  Drop=extra.pop('Drop', '0.85|0.6|0.5|1'), Scale=extra.pop('Scale', '1'))
    fields.update(extra)
    add(table, **fields)


def enemies(add):
    for i, name in enumerate(MONSTERS, start=1):
        extra = {}
        if name == 'Archer':
            extra = dict(Type=2, PjId=1)
        elif name == 'Bomber':
            extra = dict(Type=3)
        elif name == 'Dasher':
            extra = dict(Type=8, Ms1='1.6')
        monster_row(add, 'static_monster_attribute', i, f'M{100 + i}', name, 20 + 8 * i, 5 + i,
                    HpAdd1=3 + i, HpAdd2=5 + i, **extra)
    for i in range(1, 9):
        monster_row(add, 'static_elite_attribute', i, f'E{100 + i}', f'Elite {MONSTERS[i - 1]}', 600 + 150 * i,
                    20 + 3 * i, HpAdd=60, Ms1='1', Drop='0|0.6|0.5|1', Scale='1.6')
    for i in range(1, 18):
        monster_row(add, 'static_boss_attribute', i, f'B{100 + i}', f'Boss {i}', 3000 + 800 * i, 30 + 4 * i,
                    Name=f'boss_{i}', HpAdd=400, Ms1='1.5', Drop='0|0|0.5|1', Scale='2')


def director_rows(add, table, level, boss_ids, paper=False):
    """Thirteen waves of 40 s: normal waves, a zoom-out wave, three boss waves."""
    strength = 1 + 0.15 * (level - 1)
    waves = []
    monsters = [1 + (level + k) % 12 for k in range(4)]
    for w in range(1, 14):
        event = 0
        if w == 5:
            event = -1
        elif w in (6, 10, 13):
            event = boss_ids[(0, 1, 2)[(6, 10, 13).index(w)]]
        waves.append(dict(
            OrderId=w, Time=str(40 * (w - 1)), TimeGive='40', MonsterTotal=60 + 10 * w, MonsterGive=40 + 8 * w,
            DirectorTake=1, PathId='|'.join(str(p) for p in ([1, 2] if w % 4 else [20, 21])),
            MonsterId='|'.join(str(m) for m in monsters[: 1 + min(3, w // 3)]),
            SpecialMonster=monsters[0] if w in (3, 8) else 0, SpecialType=1 if w in (3, 8) else 0,
            SpecialNum=9 if w in (3, 8) else 0, EliteId=1 + level % 8 if w in (4, 9, 12) else 0,
            EliteNum=1 if w in (4, 9, 12) else 0, EventWave=event, RogueSpin=1 if w in (7, 11) else 0,
            MapKind='1' if w == 1 else (str(1 + (level - 1) % 4) if w == 2 else ''),
            Property1='', MonsterStrength=f'{strength + 0.05 * w:.2f}', Property3=(w % 4) if w > 4 else 0,
            Property4=0))
        if paper:
            waves[-1]['PaperNum'] = 1 if w % 3 == 0 else 0
    for row in waves:
        add(table, **row)


def levels(add, t):
    order = ['0', '1'] + [str(i) for i in range(10, 20)] + ['2'] + [str(i) for i in range(20, 30)] + ['3'] + \
        [str(i) for i in range(30, 40)] + ['4', '40', '5', '6', '7', '8', '9']
    for n in order:
        level = max(1, int(n))
        bosses = [1 + (3 * (level - 1)) % 17, 1 + (3 * (level - 1) + 1) % 17, 1 + (3 * (level - 1) + 2) % 17]
        director_rows(add, f'static_level_director{n}', level, bosses)
    for m in range(1, 4):
        table = f'static_3mins_director{m}'
        # Gold challenges: four 45 s waves, no bosses, in the vertical corridor (kind 2).
        for w in range(1, 5):
            add(table, OrderId=w, Time=str(45 * (w - 1)), TimeGive='45', MonsterTotal=120, MonsterGive=80 + 20 * w,
                DirectorTake=1, PathId='1|2', MonsterId=f'{m}|{m + 3}', EventWave=0, PaperNum=1,
                MapKind='2' if w == 1 else (str(10 + m) if w == 2 else ''), MonsterStrength=f'{1 + 0.2 * m:.1f}')
    for p in range(1, 22):
        add('static_path_data', OrderId=p, AoutputTime='1.5' if p < 20 else '6', MonsterNum=4 if p < 20 else 12)
    for i in range(1, 41):
        hero = PLAYABLE[(i - 1) % len(PLAYABLE)]
        add('static_level_info', OrderId=i, LevelId=i, Name=t.key(f'level_{i}', f'Chapter {i}'), EnergyCost=5,
            HeroId=f'C{hero:03d}', HeroQuality=20, HeroLevel=i)
    # Gold challenges are rows 11-13; elite levels (Type 3) follow.
    key = 1
    for i in range(1, 11):
        add('static_level_data', OrderId=key, LevelId=100 + i, Type=1, Difficulty=i, GoldNum='0', KillNum='0',
            UnlockLevel=str(i), UnlockDesc=t.key(f'ldata_{key}', f'Clear level {i}'))
        key += 1
    for m in range(1, 4):
        add('static_level_data', OrderId=key, LevelId=m, Type=2, Difficulty=m, GoldNum=f'{1000 * m}|{2000 * m}|{3000 * m}',
            KillNum=f'{100 * m}|{200 * m}|{300 * m}', RewardBoss1=0, RewardComplete=200 + m, BfEnvironment='',
            UnlockLevel=str(2 + 2 * m), UnlockDesc=t.key(f'ldata_{key}', f'Clear level {2 + 2 * m}'))
        key += 1
    # Elite levels come in pairs: elite (difficulty 1) then crazy (2); map index = position among them.
    for e in range(1, 7):
        add('static_level_data', OrderId=key, LevelId=e, Type=3, Difficulty=1 + (e - 1) % 2, GoldNum='0', KillNum='0',
            RewardBoss1=300 + e, RewardBoss2=300 + e, RewardBoss3=300 + e, RewardComplete=300 + e,
            UnlockLevel=str(3 + e), UnlockDesc=t.key(f'ldata_{key}', f'Clear level {3 + e}'))
        key += 1
    key = 1
    for story in range(1, 7):
        for r in range(1, 4):
            add('static_boss_line', OrderId=key, StoryId=story, BossID1=1 + (story + r) % 17,
                BossID2=0 if r < 3 else 1 + (story + r + 5) % 17, AppearTime=15, MonsterId=1 + (story + r) % 12,
                MonsterNum=20, EliteId=1 + story % 8, EliterNum=1, MapId=5 + story, MonsterStrength=f'{1 + 0.3 * story:.1f}')
            key += 1
    add('static_item_director', OrderId=1, Time='0', Stone1=1, Stone2=5, Stone3=20, Stone4=100,
        NormalMonsterDropRate='60', NormalGreenStone='80', NormalbigGreenStone='15', NormalBlueStone='5',
        EliteMonsterDropRate=100, NormalYellowStone=1, BoxDropNum='1', BoxDropType='1|2|3', BoxDropRate='50|35|15')


# --- items, rewards and the shop ------------------------------------------

ITEMS = [  # (name, type, subtype, quality, pic), by item id from 1: the ids rewards and replies name
    ('Reserved', 0, 0, 10, 'reserved'), ('Gem', 1, 1, 30, 'gem'), ('Gold', 1, 0, 10, 'gold'),
    ('Gene', 2, 0, 40, 'gene'), ('Exp bottle', 4, 0, 20, 'expbottle'),
    ('Necklace blueprint', 3, 2, 20, 'bp2'), ('Gloves blueprint', 3, 3, 20, 'bp3'),
    ('Cuirass blueprint', 3, 4, 20, 'bp4'), ('Belt blueprint', 3, 5, 20, 'bp5'), ('Shoes blueprint', 3, 6, 20, 'bp6'),
    ('Revive coin', 2, 1, 30, 'revive'), ('White key', 2, 2, 20, 'key0'), ('Black key', 2, 3, 40, 'key1'),
    ('Exp', 1, 3, 10, 'exp'), ('Energy', 1, 2, 20, 'energy'), ('Random blueprint', 3, 0, 20, 'bp0'),
    ('Weapon', 5, 1, 20, 'equip1'), ('Necklace', 5, 2, 20, 'equip2'), ('Gloves', 5, 3, 20, 'equip3'),
    ('Cuirass', 5, 4, 20, 'equip4'), ('Belt', 5, 5, 20, 'equip5'), ('Shoes', 5, 6, 20, 'equip6'),
    ('Patrol gold', 6, 1, 20, 'patrolgold'), ('Patrol exp', 6, 2, 20, 'patrolexp'),
]


def economy(add, t):
    for i, (name, typ, sub, q, pic) in enumerate(ITEMS, start=1):
        add('static_item_data', OrderId=i, ItemId=i, ItemName=t.key(f'item_{i}', name), ItemNameDESC=name,
            ItemDesc=t.key(f'item_{i}_desc', f'{name}.'), ItemDescDESC=name, Type=typ, SubType=sub, Quality=q,
            Pic=pic, Reward=0, PatrolGold=120 if i == 23 else 0, PatrolExp=60 if i == 24 else 0)
    # Rewards: id -> [(RewardType, ItemType, ItemId, quality, min, max)]
    gold, gem, exp, energy = '3', '2', '14', '15'
    rewards = {}
    for n in range(1, 41):
        rewards[100 + n] = [(1, 1, gold, 10, 200 + 50 * n, 200 + 50 * n), (1, 1, exp, 10, 100 + 20 * n, 100 + 20 * n)]
    for r in range(1, 4):
        rewards[200 + r] = [(1, 1, gold, 10, 1000 * r, 1000 * r)]
    for e in range(1, 7):
        rewards[300 + e] = [(1, 1, gem, 30, 20 * e, 20 * e), (1, 2, 'E201', 30, 1, 1)]
    rewards[400] = [(1, 1, gem, 30, 50, 50)]
    # Item types: 1 item, 2 gear, 3 hero.
    rewards[511] = [(1, 1, gold, 10, 2000, 2000), (1, 3, 'C004', 40, 1, 1), (1, 1, gem, 30, 100, 100)]
    for d in range(1, 31):
        rewards[600 + d] = [(1, 1, gold if d % 2 else gem, 10, 500 if d % 2 else 20, 500 if d % 2 else 20)]
    rewards[700] = [(2, 2, f'E{s}01', 20, 1, 1) for s in range(1, 7)]
    rewards[701] = [(2, 2, f'E{s}02', 30, 1, 1) for s in range(1, 7)]
    rewards[702] = [(2, 3, f'C{h:03d}', 30, 1, 1) for h in PLAYABLE[:6]]
    rewards[800] = [(1, 1, gold, 10, 5000, 5000)]
    rewards[801] = [(1, 1, energy, 20, 30, 30)]
    key = 1
    for rid in sorted(rewards):
        for rtype, itype, item, q, lo, hi in rewards[rid]:
            add('static_reward_data', OrderId=key, RewardId=rid, RewardType=rtype, ItemType=itype, ItemId=item,
                ItemQuality=q, ItemMinNum=lo, ItemMaxNum=hi, DropRate=100, UnlockLevel=0)
            key += 1
    key = 1
    for level in range(1, 41):
        for sector in range(1, 4):
            add('static_award_level', OrderId=key, Level=level, Sector=sector, RewardId=100 + level,
                RewardId1=100 + level, GoldPerMin=10 + 2 * level + 3 * sector, RewardId2=100 + level,
                ExpPerMin=5 + level + 2 * sector, EquipmentDrop=700, EquipmentDropInterval=120, PaperDrop=10,
                PaperDropInterval=60, PillDrop=6, PillDropInterval=90)
            key += 1
    for lv in range(1, 61):
        add('static_account_level', OrderId=lv, AccountLv=lv, AccountExp=100 + 60 * lv, Reward=400)
    # Shop: products by type/subtype (1 daily goods, 2 gold packs, 3 gift packs, 4 trial hero).
    key = 1
    for ptype, sub, count in [(1, 1, 6), (1, 2, 6), (2, 1, 3), (3, 1, 4), (3, 2, 4), (4, 1, 1)]:
        for i in range(1, count + 1):
            add('static_product_data', OrderId=key, ProductId=1000 + key, ProductType=ptype, ProductSubtype=sub,
                Index=i, UnlockChapter=1, ProductName=t.key(f'product_{key}', f'Offer {key}'),
                ProductDESC=t.key(f'product_{key}_desc', 'A good deal.'), FreeTimes=1 if i == 1 else 0,
                FreeAdsTimes=1 if i == 2 else 0, CostId=2 if ptype != 2 else 3, CostNum=50 * i,
                ShowBasePrice=str(100 * i), ShowPrice=str(50 * i), Limit=1 if ptype == 3 else 5, RefreshTime=24,
                Rebate='50', Reward=800 if ptype == 2 else 400, Icon=f'shop{ptype}', RewardShow='',
                ProductPriority=i, PurchaseId=12 + i if ptype == 3 else 0, Duration=86400)
            key += 1
    prices = ['0.99', '4.99', '9.99', '19.99', '49.99', '99.99']
    for i in range(1, 21):
        p = prices[(i - 1) % len(prices)]
        add('static_product_id', OrderId=i, Type=1 + (i - 1) // 6, Id=i, Name=f'pack {i}', Google=f'qm.pack.{i}',
            GooglePrice=p, Taptap=f'qm_tap_{i}', TaptapPrice=str(int(float(p) * 7)), CnIOS=f'qm.cn.{i}',
            CnIOSPrice=str(int(float(p) * 7)), TwIOS=f'qm.tw.{i}', TwIOSPrice=str(int(float(p) * 30)),
            Osprel=f'qm.os.{i}', OsprelPrice=p)
    for i, (gems, extra) in enumerate([(60, 0), (300, 30), (680, 80), (1280, 180), (3280, 500), (6480, 1200)], 1):
        add('static_diamond_data', OrderId=i, ProductId=str(i), ProductName=t.key(f'gems_{i}', f'{gems} gems'),
            Index=i, ShowPrice=prices[i - 1], DiamondNum=gems, DiamondExtraNum=extra, Icon=f'gem{i}', PurchaseId=i)
    for i in range(1, 4):
        add('static_gold_purchase', OrderId=i, GoldId=i, GoldDesc=t.key(f'goldpack_{i}', f'{2 * i} hours of gold'),
            FreeInterval=24 if i == 1 else 0, FreeTimes=1 if i == 1 else 0, FreeAdsTimes=1 if i == 1 else 0,
            Cost=0 if i == 1 else 50 * i, RewardHours=2 * i)
    for i in range(1, 4):
        add('static_drawbox_data', OrderId=i, Id=i, Name=t.key(f'box_{i}', ['White box', 'Black box', 'Hero box'][i - 1]),
            Desc=t.key(f'box_{i}_desc', 'Open for gear.'), Type=i, CostKey=12 if i == 1 else 13, CostId=2,
            OneCostNum=100 * i, TenCostNum=900 * i, ImageId=f'box{i}', FreeInterval=24 if i == 1 else 0,
            FreeTimes=1 if i == 1 else 0, FreeAdsTimes=1 if i < 3 else 0, DrawTimes=0, ResetTime=24,
            Reward=700 + i - 1, GuaranteesTimes=10, GuaranteesReward=701, GuaranteesType=1, GuaranteesQuality=30,
            GuaranteesDesc=t.key(f'box_{i}_g', 'Excellent every 10 draws'), GuaranteesTimes2=50,
            GuaranteesReward2=702, GuaranteesType2=2, GuaranteesQuality2=40,
            GuaranteesDesc2=t.key(f'box_{i}_g2', 'Outstanding every 50 draws'), GetGold=100)
    for i in range(1, 3):
        add('static_monthcard_data', OrderId=i, Id=i, ShowPrice=['4.99', '14.99'][i - 1], PurchaseDiamond=300 * i,
            DailyDiamond=50 * i, PatrolBonus=10 * i, PatrolBonusDesc=t.key(f'mc_{i}_p', f'+{10 * i}% patrol'),
            PatrolTimes=i, PatrolTimesDesc=t.key(f'mc_{i}_t', f'+{i} quick patrols'), EnergyBonus=20 * (i - 1),
            EnergyBonusDesc=t.key(f'mc_{i}_e', 'More energy'), AdFree=i - 1, AdFreeDesc=t.key(f'mc_{i}_a', 'No ads'),
            ProductId=6 + i)
    for i in range(1, 4):
        add('static_fund_data', OrderId=i, FundId=i, IsFree=1 if i == 1 else 0, ShowPrice=['0', '9.99', '19.99'][i - 1],
            ProductId=10 + i)
    for lv in range(1, 21):
        add('static_fund_level', OrderId=lv, Level=2 * lv, Reward1=400, Reward2=400, Reward3=400)
    for d in range(1, 8):
        add('static_checkin_dailyreward', OrderId=d, Day=d, Reward=600 + d)
        add('static_checkin_newbie', OrderId=d, Day=d, Reward=610 + d)
    add('static_checkin_dailyreward', OrderId=8, Day=8, Reward=608)
    add('static_checkin_newbie', OrderId=8, Day=8, Reward=511)
    for i, d in enumerate([3, 7, 14, 21, 28], start=1):
        add('static_checkin_cum', OrderId=i, Day=d, Reward=620 + i)
    reasons = {15: 'level_clear', 17: 'level_sweep', 19: 'shop_buy', 21: 'talent_unlock', 49: 'patrol',
               53: 'quick_patrol', 59: 'mission', 61: 'sign_in', 63: 'mail', 65: 'draw_box', 67: 'gift_code'}
    for i in range(1, 71):
        name = reasons.get(i, f'reason_{i}')
        add('static_reason_list', OrderId=i, ReasonDesc=name, ReasonType='get' if i % 2 else 'cost',
            GoldId=100 + i, DiamondId=200 + i, EnergyId=300 + i, ItemId=400 + i)


# --- lobby: systems, activities, missions, mail, sounds, constants ------------

# Ids the home view acts on: 1 shop, 2 base, 3 talents, 4 patrol, 5 daily sign-in, 6 growth fund,
# 7 gold challenge, 8 missions, 9 equipment, 13 artifacts, 14 elite levels, 16 daily deals, 17 monthly card.
SYSTEMS = ['Shop', 'Base', 'Talents', 'Patrol', 'Sign-in', 'Growth fund', 'Gold challenge', 'Missions',
           'Equipment', 'Heroes', 'Mail', 'Quick patrol', 'Artifacts', 'Elite levels', 'Core talents',
           'Daily deals', 'Monthly cards']
GOTO = ['0', '3', '4', '6']  # nowhere, shop, equipment, talents


def lobby(add, t):
    # Shop, equipment, heroes and mail (1, 9, 10, 11) carry chapter 0 and level 0: the start-up
    # decides them by their own rules (first level cleared, gear owned, two heroes, never).
    by_rule = {1, 9, 10, 11}
    for i, name in enumerate(SYSTEMS, start=1):
        add('static_system_unlock', OrderId=i, SystemId=i, SystemName=t.key(f'sys_{i}', name),
            SystemDESC=name, Chapter=0 if i in by_rule else 1, Level=0 if i in by_rule else 1 + i // 3,
            UnlockTips=t.key(f'sys_{i}_tip', 'Clear level {0}' + ' to unlock'), UnlockTipsDESC='')
    for i, name in enumerate(['Gold rush', 'Elite hunt'], start=1):
        add('static_activity_config', OrderId=i, ActivityId=i, ActivityName=t.key(f'act_{i}', name),
            ActivityDESC=name, Chapter=1, ChapterTime=0, Level=3 + 2 * i, Type=i, Paratemper=0, Duration=0)
    constants = {1: ('30', 'energy cap'), 2: ('6', 'minutes per energy'), 3: ('5', 'energy per level'),
                 8: ('120', 'quick patrol minutes'), 10: ('15', 'quick patrol energy'), 12: ('30', 'energy bought for gems'),
                 13: ('10', 'energy for an ad'), 14: ('50', 'gem price of energy'), 21: ('16', 'patrol auto-open hours')}
    for i in range(1, 22):
        value, desc = constants.get(i, ('0', 'unused'))
        add('static_config_value', OrderId=i, Id=i, Value=value, DESC=desc)
    # Missions: 1-11 daily, 12-17 weekly, then achievements (Type 3 chains), novice tasks, artifact missions.
    key = 1
    for i in range(1, 12):
        add('static_mission_data', OrderId=key, TaskId=100 + i, TaskGroup=1, Type=1, TargetType=i,
            Target=str(1 + i % 3), Reward=400, DailyPoint=20, TaskText=t.key(f'task_{key}', f'Daily task {i}'),
            DESC='', Goto=GOTO[i % 4], ShowPriority=i)
        key += 1
    for i in range(1, 7):
        add('static_mission_data', OrderId=key, TaskId=200 + i, TaskGroup=2, Type=2, TargetType=i,
            Target=str(5 * i), Reward=400, WeeklyPoint=20, TaskText=t.key(f'task_{key}', f'Weekly task {i}'),
            DESC='', Goto=GOTO[i % 4], ShowPriority=i)
        key += 1
    for chain in range(1, 5):
        for step in range(1, 4):
            tid = 300 + chain * 10 + step
            add('static_mission_data', OrderId=key, TaskId=tid, TaskGroup=300 + chain, Type=3,
                PreTask=tid - 1 if step > 1 else 0, NextTask=tid + 1 if step < 3 else 0, TargetType=chain,
                Target=str(10 ** step), Reward=400, TaskText=t.key(f'task_{key}', f'Achievement {chain}-{step}'),
                DESC='', Goto='0', ShowPriority=chain)
            key += 1
    for day in range(1, 8):
        for i in range(1, 4):
            add('static_mission_data', OrderId=key, TaskId=400 + day * 10 + i, TaskGroup=400 + day, Type=4,
                TargetType=i, Target=str(day * i), Reward=400, NewbieEventPoint=10, UnlockDay=day,
                TaskText=t.key(f'task_{key}', f'Novice day {day} task {i}'), DESC='', Goto='0', ShowPriority=i)
            key += 1
    for n in range(0, 31 * 10):
        add('static_mission_data', OrderId=key, TaskId=5000 + n, TaskGroup=500, Type=5, TargetType=1 + n % 6,
            Target=str(50 * (1 + n % 10)), Reward=0, TaskText=t.key(f'task_{key}', 'Artifact mission'),
            DESC='', Goto='0')
        key += 1
    for i, (points, rewards) in enumerate([('20|40|60|80|100', '400|400|400|400|801'),
                                           ('20|40|60|80|100', '400|400|400|400|801'),
                                           ('10|20|30|40|50|60|70|80', '400|400|400|400|400|400|400|511'),
                                           ('15|30|45|60|75|90|100', '400|400|400|400|400|400|801')], 1):
        add('static_mission_reward', OrderId=i, Type=i, Point=points, Reward=rewards, ResetTime=24 if i == 1 else 168)
    for i in range(1, 6):
        add('static_mail_data', OrderId=i, Day=i, AwardType=1, Sum=100 * i,
            Text=t.key(f'mail_{i}_text', 'Thank you for playing Quillmoor!'), Title=t.key(f'mail_{i}_title', f'Letter {i}'))
    for i in range(1, 101):
        add('static_sfx_table', OrderId=i, SfxId=f'sfx_{i:03d}', Discrib=f'sound {i}')


def unread(add):
    """Tables the loader parses but no code reads yet: a row or two each."""
    for d in range(1, 8):
        add('static_award_7days', OrderId=d, Day=d, RewardId=str(600 + d), Amount='1')
        add('static_award_new7', OrderId=d, Day=d, RewardId=str(610 + d), Amount='1')
    add('static_award_data', OrderId=1, AwardName='starter', RewardId='400', PaperClass='1', HeroClass='1',
        GearClass='1', BoxClass='1')
    add('static_bfEnviroment_data', OrderId=1, Id=1, BfDesc='Clear skies', BfIcon='bf1')
    add('static_box_data', OrderId=1, BoxName='White box', BoxId=1, BoxContent='700', SmallContent='',
        Quality='20', ContentNum='1')
    add('static_button_list', OrderId=1, ReasonDesc='start')
    add('static_forbidden_words', OrderId=1, Words='')
    add('static_grow_data', OrderId=1, PlayerLevel=1, GrowFree=400, FreeAmount=1, GrowBuy1=400, Buy1Amount=1,
        GrowBuy2=400, Buy2Amount=1)
    add('static_guide_list', OrderId=1, GuideId='guide_control', GuideDesc='Move with the joystick')
    add('static_monster_skill', OrderId=1, CharacterId='M109', EnglishName='Archer', Behavior1='shoot',
        Behavior2='', Skill='', Hps='0')
    add('static_paper_data', OrderId=1, PaperName='Random blueprint', PaperId=16)
    add('static_patrol_data', OrderId=1, LevelPassed=1, LevelChallenge=1, PatrolGold=100, PatrolExp=50,
        RandomPaper=1, RandomGear=1)
    add('static_reason_ad', OrderId=1, ReasonDesc='revive')
    add('static_redeem_code', OrderId=1, Type=1, TypeDESC='welcome', Code='WELCOME', Platform=0,
        StartDate='2026-12-01', Duration=30, Times=1, Reward=400)
    add('static_rogue_director', OrderId=1, Name='default', Exp=100)
    add('static_six_stars', Id1=1, WeaponId='W001', Name1='Orbit Blades', Id2=2, Name2='', Id3=3, Name3='')
    add('static_store_data', OrderId=1, AwardName='gems', RewardId='400', ClassId='1', RewardNum=1, PriceType='2',
        Price=50, AdPrice=0, AdType=0, AdLimit=0, AdTime=0, ImageId='gem', ImagebgId='bg', GoogleproductId='',
        AdId='')
    add('static_version_list', OrderId=1, VersionId='1.0.3', VersionType=1,
        VersionDesc='First chapter', Reward=400, ChannelName='desktop')
