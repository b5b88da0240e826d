// The element table, one record per line in proton-number order, and its two look-ups.
#include "catalogue/element_catalogue.h"

#include <algorithm>
#include <array>

namespace {

using C = ElementCategory;

// The record without its description, which lives in descriptions.txt.
struct Row {
    // Names the button that selects the element, such as "Command1" for hydrogen. The numbers do
    // not follow proton number: helium is "Command84". findByButton compares this text exactly,
    // case included.
    std::string_view buttonName;
    // Rows 1 to 7 are the table's periods. Rows 8 and 9 hold the lanthanoid and actinoid strips in
    // columns 3 to 16, so grid position does not follow proton number. For example, cerium (Z 58)
    // sits at row 8, column 3, while hafnium (Z 72) returns to row 6, column 4. The startup probe
    // passes this pair to form1::buttonRect to place each symbol.
    int gridRow;
    // Runs from 1 to 18 across the periods. In rows 8 and 9 it runs from 3 to 16.
    int gridColumn;
    ElementCategory category;
    // Equals the row's index in kRows plus one, from hydrogen at index 0 to element 106 at index
    // 105. buildRecords pairs rows with descriptions by that index, so a row moved out of order
    // takes another element's description.
    int protonNumber;
    // All seven are text, not numbers: temperatures use a decimal comma and may carry notes in
    // parentheses or a suffix such as "sub". A lone hyphen fills a field with no value. Symbols
    // have one to three letters, and the startup probe draws the three-letter ones (Unq, Unp, Unh)
    // in the smaller font.
    std::u16string_view czechName, latinName, symbol, oxidationNumbers, meltingPoint, boilingPoint,
        discoveryYear;
};

// Cobalt's oxidation numbers end in one space and plutonium's in two: the spaces are data.
// clang-format off
constexpr std::array<Row, 106> kRows{{
//   buttonName    row col category              Z     czechName        latinName        symbol  oxidationNumbers          meltingPoint       boilingPoint    discoveryYear
    {"Command1",   1, 1,  C::Hydrogen,           1,   u"Vodík",        u"Hydrogenium",  u"H",   u"-1, 1",                  u"-259,14",        u"-252,87",     u"1766"},
    {"Command84",  1, 18, C::NobleGas,           2,   u"Helium",       u"Helium",       u"He",  u"-",                      u"-272,2(2,6MPa)", u"-268,934",    u"1868"},
    {"Command2",   2, 1,  C::AlkaliMetal,        3,   u"Lithium",      u"Lithium",      u"Li",  u"1",                      u"180,54",         u"1342",        u"1817"},
    {"Command8",   2, 2,  C::AlkalineEarthMetal, 4,   u"Beryllium",    u"Beryllium",    u"Be",  u"2",                      u"1278",           u"2970(0,kPa)", u"1798"},
    {"Command78",  2, 13, C::Other,              5,   u"Bor",          u"Borum",        u"B",   u"-3, 3",                  u"2079",           u"2550 sub",    u"1808"},
    {"Command79",  2, 14, C::Other,              6,   u"Uhlík",        u"Carboneum",    u"C",   u"-4, 2, 4",               u"3652 subl.",     u"-",           u"-"},
    {"Command80",  2, 15, C::Other,              7,   u"Dusík",        u"Nitrogenium",  u"N",   u"-3, 1, 2, 3, ,4 ,5",     u"-209,86",        u"-195,8",      u"1772"},
    {"Command81",  2, 16, C::Chalcogen,          8,   u"Kyslík",       u"Oxygenium",    u"O",   u"-2, (-1)",               u"-218,4",         u"-182,962",    u"1774"},
    {"Command82",  2, 17, C::Halogen,            9,   u"Fluor",        u"Fluorum",      u"F",   u"-1",                     u"-219,62",        u"-188,14",     u"1886"},
    {"Command83",  2, 18, C::NobleGas,           10,  u"Neon",         u"Neon",         u"Ne",  u"-",                      u"-248,67",        u"-246,048",    u"1898"},
    {"Command3",   3, 1,  C::AlkaliMetal,        11,  u"Sodík",        u"Natrium",      u"Na",  u"1",                      u"97,81",          u"882,9",       u"1807"},
    {"Command9",   3, 2,  C::AlkalineEarthMetal, 12,  u"Hořčík",       u"Magnesium",    u"Mg",  u"2",                      u"648,8",          u"1090",        u"1775"},
    {"Command72",  3, 13, C::Other,              13,  u"Hliník",       u"Aluminium",    u"Al",  u"(1), 3",                 u"660,37",         u"2467",        u"1827"},
    {"Command73",  3, 14, C::Other,              14,  u"Křemík",       u"Silicium",     u"Si",  u"-4, 2, 4",               u"1410",           u"2355",        u"1824"},
    {"Command74",  3, 15, C::Other,              15,  u"Fosfor",       u"Phosphorus",   u"P",   u"-3, 1, 3, 4, 5",         u"44,1(bílý)",     u"280(bílý)",   u"1669"},
    {"Command75",  3, 16, C::Chalcogen,          16,  u"Síra",         u"Sulfur",       u"S",   u"-2, 2, 4, 6",            u"112,8",          u"444,674",     u"-"},
    {"Command76",  3, 17, C::Halogen,            17,  u"Chlor",        u"Chlorum",      u"Cl",  u"-1, 1, 3, 4, 5, 6, 7",   u"-100,98",        u"-34,6",       u"1774"},
    {"Command77",  3, 18, C::NobleGas,           18,  u"Argon",        u"Argon",        u"Ar",  u"-",                      u"-189,2",         u"-185,7",      u"1894"},
    {"Command4",   4, 1,  C::AlkaliMetal,        19,  u"Draslík",      u"Kalium",       u"K",   u"1",                      u"63,25",          u"759,9",       u"1807"},
    {"Command10",  4, 2,  C::AlkalineEarthMetal, 20,  u"Vápník",       u"Calcium",      u"Ca",  u"2",                      u"839",            u"1484",        u"1808"},
    {"Command14",  4, 3,  C::Metal,              21,  u"Skandium",     u"Scandium",     u"Sc",  u"3",                      u"1539",           u"2832",        u"1879"},
    {"Command15",  4, 4,  C::Metal,              22,  u"Titan",        u"Titanium",     u"Ti",  u"2, 3, 4",                u"1660",           u"3287",        u"1791"},
    {"Command16",  4, 5,  C::Metal,              23,  u"Vanad",        u"Vanadium",     u"V",   u"2, 3, 4, 5",             u"1890",           u"3380",        u"1801"},
    {"Command17",  4, 6,  C::Metal,              24,  u"Chrom",        u"Chromium",     u"Cr",  u"1, 2, 3, 4, 5, 6",       u"1857",           u"2672",        u"1797"},
    {"Command18",  4, 7,  C::Metal,              25,  u"Mangan",       u"Manganum",     u"Mn",  u"2, 3, 4, 6, 7",          u"1244",           u"1962",        u"1774"},
    {"Command19",  4, 8,  C::Metal,              26,  u"Železo",       u"Ferrum",       u"Fe",  u"2, 3, 4, 3",             u"1535",           u"2750",        u"-"},
    {"Command20",  4, 9,  C::Metal,              27,  u"Kobalt",       u"Cobaltum",     u"Co",  u"2, 3 ",                  u"1495",           u"2870",        u"1735"},
    {"Command21",  4, 10, C::Metal,              28,  u"Nikl",         u"Niccolum",     u"Ni",  u"1, 2, 3, 4",             u"1453",           u"2732",        u"1751"},
    {"Command22",  4, 11, C::Metal,              29,  u"Měď",          u"Cuprum",       u"Cu",  u"1, 2, 3",                u"1083,4",         u"2567",        u"-"},
    {"Command23",  4, 12, C::Metal,              30,  u"Zinek",        u"Zincum",       u"Zn",  u"2",                      u"419,58",         u"907",         u"-"},
    {"Command66",  4, 13, C::Other,              31,  u"Gallium",      u"Gallium",      u"Ga",  u"1, 3",                   u"29,78",          u"2403",        u"1875"},
    {"Command67",  4, 14, C::Other,              32,  u"Germanium",    u"Germanium",    u"Ge",  u"2, 4",                   u"937,4",          u"2830",        u"1886"},
    {"Command68",  4, 15, C::Other,              33,  u"Arsen",        u"Arsencium",    u"As",  u"-3, 3, 5",               u"817(2,8MPa)",    u"613 sub",     u"-"},
    {"Command69",  4, 16, C::Chalcogen,          34,  u"Selen",        u"Selenium",     u"Se",  u"-2, 4, 6",               u"217",            u"685",         u"1817"},
    {"Command70",  4, 17, C::Halogen,            35,  u"Brom",         u"Bromum",       u"Br",  u"-1, 1, 3, 5, 7",         u"-7,2",           u"58,78",       u"1826"},
    {"Command71",  4, 18, C::NobleGas,           36,  u"Krypton",      u"Krypton",      u"Kr",  u"-",                      u"-156,6",         u"-152,3",      u"1898"},
    {"Command5",   5, 1,  C::AlkaliMetal,        37,  u"Rubidium",     u"Rubidium",     u"Rb",  u"1",                      u"38,89",          u"686",         u"1861"},
    {"Command11",  5, 2,  C::AlkalineEarthMetal, 38,  u"Stroncium",    u"Stroncium",    u"Sr",  u"2",                      u"769",            u"1384",        u"1808"},
    {"Command30",  5, 3,  C::Metal,              39,  u"Yttrium",      u"Yttrium",      u"Y",   u"3",                      u"1523",           u"3337",        u"1843"},
    {"Command31",  5, 4,  C::Metal,              40,  u"Zirkonium",    u"Zirconium",    u"Zr",  u"2, 3, 4",                u"1852",           u"4377",        u"1789"},
    {"Command32",  5, 5,  C::Metal,              41,  u"Niob",         u"Niobium",      u"Nb",  u"1, 2, 3, 4, 5",          u"2468",           u"4742",        u"1801"},
    {"Command33",  5, 6,  C::Metal,              42,  u"Molybden",     u"Molybdaenum",  u"Mo",  u"2, 3, 4, 5, 6",          u"2617",           u"4612",        u"1778"},
    {"Command34",  5, 7,  C::Metal,              43,  u"Techenecium",  u"Technetium",   u"Tc",  u"4, 6, 7",                u"2172",           u"4877",        u"1937"},
    {"Command35",  5, 8,  C::Metal,              44,  u"Ruthenium",    u"Ruthenium",    u"Ru",  u"1, 2, 3, 4, 5, 6, 7, 8", u"2310",           u"3900",        u"1844"},
    {"Command36",  5, 9,  C::Metal,              45,  u"Rhodium",      u"Rhodium",      u"Rh",  u"2, 3, 4, 6",             u"1965",           u"3727",        u"1804"},
    {"Command37",  5, 10, C::Metal,              46,  u"Palladium",    u"Palladium",    u"Pd",  u"2, 3, 4",                u"1554",           u"3140",        u"1803"},
    {"Command38",  5, 11, C::Metal,              47,  u"Stříbro",      u"Argentum",     u"Ag",  u"1, 2",                   u"961,93",         u"2212",        u"-"},
    {"Command39",  5, 12, C::Metal,              48,  u"Kadmium",      u"Cadmium",      u"Cd",  u"2",                      u"320,9",          u"765",         u"1817"},
    {"Command91",  5, 13, C::Other,              49,  u"Indium",       u"Indium",       u"In",  u"1, 3",                   u"156,61",         u"2080",        u"1863"},
    {"Command92",  5, 14, C::Other,              50,  u"Cín",          u"Stannum",      u"Sn",  u"-4, 2, 4",               u"231,97",         u"2270",        u"-"},
    {"Command93",  5, 15, C::Other,              51,  u"Antimon",      u"Stibium",      u"Sb",  u"-3, 3, 5",               u"630,74",         u"1750",        u"-"},
    {"Command94",  5, 16, C::Chalcogen,          52,  u"Tellur",       u"Tellurium",    u"Te",  u"-2, 4, 6",               u"449,5",          u"989,8",       u"1782"},
    {"Command95",  5, 17, C::Halogen,            53,  u"Jod",          u"Iodum",        u"I",   u"-1, 1, 3, 5, 7",         u"113,5",          u"184,35",      u"1811"},
    {"Command96",  5, 18, C::NobleGas,           54,  u"Xenon",        u"Xenon",        u"Xe",  u"-",                      u"-111,9",         u"-107",        u"1898"},
    {"Command6",   6, 1,  C::AlkaliMetal,        55,  u"Cesium",       u"Ceasium",      u"Cs",  u"1",                      u"28,4",           u"669,3",       u"1860"},
    {"Command12",  6, 2,  C::AlkalineEarthMetal, 56,  u"Baryum",       u"Baryum",       u"Ba",  u"2",                      u"725",            u"1640",        u"1774"},
    {"Command46",  6, 3,  C::Metal,              57,  u"Lanthan",      u"Lanthanum",    u"La",  u"3",                      u"920",            u"3454",        u"1839"},
    {"Command97",  8, 3,  C::Lanthanoid,         58,  u"Cer",          u"Cerium",       u"Ce",  u"3, 4",                   u"798",            u"3257",        u"1803"},
    {"Command98",  8, 4,  C::Lanthanoid,         59,  u"Praseodym",    u"Praseodymium", u"Pr",  u"3, 4",                   u"931",            u"3212",        u"1885"},
    {"Command99",  8, 5,  C::Lanthanoid,         60,  u"Neodym",       u"Neodymium",    u"Nd",  u"3",                      u"1010",           u"3127",        u"1885"},
    {"Command100", 8, 6,  C::Lanthanoid,         61,  u"Promethium",   u"Promethium",   u"Pm",  u"3",                      u"(1080)",         u"(2460)",      u"1945"},
    {"Command101", 8, 7,  C::Lanthanoid,         62,  u"Samarium",     u"Samarium",     u"Sm",  u"2, 3",                   u"1072",           u"1778",        u"1879"},
    {"Command102", 8, 8,  C::Lanthanoid,         63,  u"Europium",     u"Europium",     u"Eu",  u"2, 3",                   u"822",            u"1597",        u"1901"},
    {"Command103", 8, 9,  C::Lanthanoid,         64,  u"Gadolinium",   u"Gadolinium",   u"Gd",  u"3",                      u"1311",           u"3233",        u"1880"},
    {"Command104", 8, 10, C::Lanthanoid,         65,  u"Terbium",      u"Terbium",      u"Tb",  u"3, 4",                   u"1360",           u"3041",        u"1843"},
    {"Command105", 8, 11, C::Lanthanoid,         66,  u"Dysprosium",   u"Dysprosium",   u"Dy",  u"3",                      u"1409",           u"2335",        u"1886"},
    {"Command110", 8, 12, C::Lanthanoid,         67,  u"Holmium",      u"Holmium",      u"Ho",  u"3",                      u"1470",           u"2720",        u"1879"},
    {"Command106", 8, 13, C::Lanthanoid,         68,  u"Erbium",       u"Erbium",       u"Er",  u"3",                      u"1522",           u"2510",        u"1843"},
    {"Command107", 8, 14, C::Lanthanoid,         69,  u"Thulium",      u"Thulium",      u"Tm",  u"3",                      u"1545",           u"1727",        u"1879"},
    {"Command108", 8, 15, C::Lanthanoid,         70,  u"Ytterbium",    u"Ytterbium",    u"Yb",  u"2, 3",                   u"824",            u"1193",        u"1907"},
    {"Command109", 8, 16, C::Lanthanoid,         71,  u"Lutecium",     u"Lutetium",     u"Lu",  u"3",                      u"1656",           u"3315",        u"1907"},
    {"Command47",  6, 4,  C::Metal,              72,  u"Hafnium",      u"Hafnium",      u"Hf",  u"4",                      u"2227",           u"4602",        u"1923"},
    {"Command48",  6, 5,  C::Metal,              73,  u"Tantal",       u"Tantalum",     u"Ta",  u"2, 3, 4, 5",             u"2996",           u"5400",        u"1802"},
    {"Command49",  6, 6,  C::Metal,              74,  u"Wolfram",      u"Wolframium",   u"W",   u"2, 3, 4, 5, 6",          u"3410",           u"5660",        u"1783"},
    {"Command50",  6, 7,  C::Metal,              75,  u"Rhenium",      u"Rhenium",      u"Re",  u"1, 2, 3, 4, 5, 6, 7",    u"3180",           u"(5627)",      u"1925"},
    {"Command51",  6, 8,  C::Metal,              76,  u"Osmium",       u"Osmium",       u"Os",  u"2, 3, 4, 5, 6, 8",       u"3045",           u"5027",        u"1803"},
    {"Command52",  6, 9,  C::Metal,              77,  u"Iridium",      u"Iridium",      u"Ir",  u"1, 2, 3, 4, 5, 6",       u"2410",           u"4130",        u"1804"},
    {"Command53",  6, 10, C::Metal,              78,  u"Platina",      u"Platinum",     u"Pt",  u"2, 3, 4, 6",             u"1772",           u"3827",        u"1741"},
    {"Command54",  6, 11, C::Metal,              79,  u"Zlato",        u"Aurum",        u"Au",  u"1, 3",                   u"1064,434",       u"3080",        u"-"},
    {"Command55",  6, 12, C::Metal,              80,  u"Rtuť",         u"Hydrargyrum",  u"Hg",  u"1, 2",                   u"-38,87",         u"356,58",      u"-"},
    {"Command85",  6, 13, C::Other,              81,  u"Thallium",     u"Thallium",     u"Tl",  u"1, 3",                   u"303,5",          u"1457",        u"1861"},
    {"Command86",  6, 14, C::Other,              82,  u"Olovo",        u"Plumbum",      u"Pb",  u"2, 4",                   u"327,502",        u"1740",        u"-"},
    {"Command87",  6, 15, C::Other,              83,  u"Bismut",       u"Bismuthum",    u"Bi",  u"3, 5",                   u"271,3",          u"1650",        u"-"},
    {"Command88",  6, 16, C::Chalcogen,          84,  u"Polonium",     u"Polonium",     u"Po",  u"2, 4, 6",                u"254",            u"962",         u"1898"},
    {"Command89",  6, 17, C::Halogen,            85,  u"Astat",        u"Astatium",     u"At",  u"-1",                     u"302",            u"337",         u"1940"},
    {"Command90",  6, 18, C::NobleGas,           86,  u"Radon",        u"Radon",        u"Rn",  u"-",                      u"-71",            u"-61,8",       u"1900"},
    {"Command7",   7, 1,  C::AlkaliMetal,        87,  u"Francium",     u"Francium",     u"Fr",  u"1",                      u"(27)",           u"(677)",       u"1939"},
    {"Command13",  7, 2,  C::AlkalineEarthMetal, 88,  u"Radium",       u"Radium",       u"Ra",  u"2",                      u"700",            u"1140",        u"1898"},
    {"Command62",  7, 3,  C::Metal,              89,  u"Aktinium",     u"Actinium",     u"Ac",  u"3, 5",                   u"1050",           u"3200",        u"1899"},
    {"Command111", 9, 3,  C::Actinoid,           90,  u"Thorium",      u"Thorium",      u"Th",  u"2, 3, 4",                u"1750",           u"(4790)",      u"1828"},
    {"Command112", 9, 4,  C::Actinoid,           91,  u"Protaktinium", u"Protektinium", u"Pa",  u"3, 4, 5",                u"1600",           u"-",           u"1917"},
    {"Command113", 9, 5,  C::Actinoid,           92,  u"Uran",         u"Uranium",      u"U",   u"3, 4, 5, 6",             u"1132",           u"3818",        u"1789"},
    {"Command114", 9, 6,  C::Actinoid,           93,  u"Neptunium",    u"Neptunium",    u"Np",  u"2, 3, 4, 5, 6",          u"640",            u"3902",        u"1940"},
    {"Command115", 9, 7,  C::Actinoid,           94,  u"Plutonium",    u"Plutonium",    u"Pu",  u"3, 4, 5, 6  ",           u"641",            u"3232",        u"1940"},
    {"Command116", 9, 8,  C::Actinoid,           95,  u"Americium",    u"Americium",    u"Am",  u"3, 4, 5, 6",             u"994",            u"2607",        u"1944"},
    {"Command117", 9, 9,  C::Actinoid,           96,  u"Curium",       u"Curium",       u"Cm",  u"3, 4",                   u"1340",           u"-",           u"1944"},
    {"Command118", 9, 10, C::Actinoid,           97,  u"Berkelium",    u"Berkelium",    u"Bk",  u"3, 4",                   u"-",              u"-",           u"1950"},
    {"Command119", 9, 11, C::Actinoid,           98,  u"Kalifornium",  u"Californium",  u"Cf",  u"3",                      u"-",              u"-",           u"1950"},
    {"Command124", 9, 12, C::Actinoid,           99,  u"Einsteinium",  u"Einsreinium",  u"Es",  u"3",                      u"-",              u"-",           u"1952"},
    {"Command120", 9, 13, C::Actinoid,           100, u"Fermium",      u"Fermium",      u"Fm",  u"3",                      u"-",              u"-",           u"1952"},
    {"Command121", 9, 14, C::Actinoid,           101, u"Mendelevium",  u"Mendelevium",  u"Md",  u"2, 3",                   u"-",              u"-",           u"1955"},
    {"Command122", 9, 15, C::Actinoid,           102, u"Nobelium",     u"Nobelium",     u"No",  u"2, 3",                   u"-",              u"-",           u"1958"},
    {"Command123", 9, 16, C::Actinoid,           103, u"Lawrencium",   u"Laurentium",   u"Lr",  u"3",                      u"-",              u"-",           u"1961"},
    {"Command63",  7, 4,  C::Metal,              104, u"Unnilquadium", u"Unnilquadium", u"Unq", u"-",                      u"-",              u"-",           u"-"},
    {"Command64",  7, 5,  C::Metal,              105, u"Unnilpentium", u"Unnilpentium", u"Unp", u"-",                      u"-",              u"-",           u"-"},
    {"Command65",  7, 6,  C::Metal,              106, u"Unnilhexium",  u"Unnilhexium",  u"Unh", u"-",                      u"-",              u"-",           u"-"},
}};
// clang-format on

// Generated from descriptions.txt at build time: kDescriptions[Z - 1] is element Z's text.
#include "descriptions.inc"

// A descriptions.txt with one entry more or fewer than the table stops the build. Otherwise
// buildRecords would read past the end of kDescriptions or leave texts unused. Equal sizes do not
// prove the order matches, only the count.
static_assert(kDescriptions.size() == kRows.size());

// Joins each Row with kDescriptions at the same index to make the public record. The string views
// still point at the literals above, which have static storage, so the records stay valid for the
// whole run.
std::array<ElementRecord, 106> buildRecords()
{
    // Value-initialised first and then assigned slot by slot. This requires ElementRecord to be
    // default-constructible and assignable.
    std::array<ElementRecord, 106> records{};
    // Walks every row in kRows order, so records[i] is the element with proton number i + 1.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& r = kRows[i];
        // Positional braces: the thirteen values must stay in the order ElementRecord takes them.
        // A swap between two fields of the same type, such as meltingPoint and boilingPoint, would
        // still compile and silently exchange the data.
        records[i] = ElementRecord{r.buttonName,       r.gridRow,      r.gridColumn,   r.category,
                                   r.protonNumber,     r.czechName,    r.latinName,    r.symbol,
                                   r.oxidationNumbers, r.meltingPoint, r.boilingPoint, r.discoveryYear,
                                   kDescriptions[i]};
    }
    // Returns the whole array by value. table() below calls this only once, so the copy happens
    // once per run.
    return records;
}

// Holds the only built table, shared by records() and findByButton.
const std::array<ElementRecord, 106>& table()
{
    // Built on the first call from either look-up, not at program start. A function-local static
    // is initialised exactly once, even if two threads reach it together, and lives until the
    // process ends.
    static const std::array<ElementRecord, 106> records = buildRecords();
    // The reference stays valid for the rest of the run, so callers may keep pointers and spans
    // into it.
    return records;
}

} // namespace

// Gives every element in proton-number order, so index 0 is hydrogen and index 105 is element 106.
// The startup probe walks this span to draw each symbol at its grid position.
std::span<const ElementRecord> ElementCatalogue::records()
{
    // The span converts from the static array and so never dangles. It covers all 106 records and
    // is never empty.
    return table();
}

// Maps a button's name back to its element, as a button click needs. The pointer points into the
// static table: the caller neither owns nor frees it, and it stays valid for the run.
const ElementRecord* ElementCatalogue::findByButton(std::string_view buttonName)
{
    // Builds the table here if no look-up has done so yet.
    const auto& all = table();
    // A linear scan over at most 106 records, returning the first whose buttonName matches
    // exactly.
    const auto it = std::find_if(all.begin(), all.end(),
                                 [buttonName](const ElementRecord& r) { return r.buttonName == buttonName; });
    // Any unknown name, the empty one included, yields nullptr, so callers must check before
    // dereferencing.
    return it == all.end() ? nullptr : &*it;
}
