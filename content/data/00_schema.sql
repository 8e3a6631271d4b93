-- The static tables of hbDatabase.sqlite. The game reads every column by its position, so the
-- order of the columns below is part of the format; only the name ID is looked up by name.
-- Every column is NOT NULL: a NULL text would be reported as a read error.

CREATE TABLE Ship_Data (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    Description TEXT NOT NULL,
    Class TEXT NOT NULL,
    Max_Shield REAL NOT NULL,
    Max_Armor REAL NOT NULL,
    Max_Hull REAL NOT NULL,
    WHP INTEGER NOT NULL,
    LB INTEGER NOT NULL,
    MT INTEGER NOT NULL,
    RM INTEGER NOT NULL,
    HWB INTEGER NOT NULL,
    BH INTEGER NOT NULL,
    MInit INTEGER NOT NULL,
    SG2 REAL NOT NULL,
    MCSpace REAL NOT NULL,
    TLevel INTEGER NOT NULL,
    Price_Xarn INTEGER NOT NULL,
    Price_Rubies INTEGER NOT NULL,
    Price_Diamonds INTEGER NOT NULL,
    Price_Draconic INTEGER NOT NULL,
    Price_Uranium INTEGER NOT NULL,
    Price_Plutonium INTEGER NOT NULL
);

CREATE TABLE Weapon_Data (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    Description TEXT NOT NULL,
    Min_Damage REAL NOT NULL,
    Max_Damage REAL NOT NULL,
    Bomb_Weight REAL NOT NULL,
    Min_Target_Distance INTEGER NOT NULL,
    Min_Optimum_Distance INTEGER NOT NULL,
    Max_Optimum_Distance INTEGER NOT NULL,
    Max_Target_Distance INTEGER NOT NULL,
    TLevel INTEGER NOT NULL,
    Ship_Class_Req TEXT NOT NULL,
    Unit_Size REAL NOT NULL,
    Mining_Cycle INTEGER NOT NULL,
    Ore_Per_Cycle REAL NOT NULL,
    Price_Xarn INTEGER NOT NULL,
    Price_Rubies INTEGER NOT NULL,
    Price_Diamonds INTEGER NOT NULL,
    Price_Draconic INTEGER NOT NULL,
    Price_Lithium INTEGER NOT NULL,
    Price_Uranium INTEGER NOT NULL,
    Price_Plutonium INTEGER NOT NULL,
    Price_Nuclear_Waste INTEGER NOT NULL,
    Weapon_Type INTEGER NOT NULL,
    Damage_Type TEXT NOT NULL
);

CREATE TABLE Mission_Data (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    Description TEXT NOT NULL,
    CBE_Lvl_Req INTEGER NOT NULL,
    Ship_Class_Req TEXT NOT NULL,
    Item_Req TEXT NOT NULL,
    Duration INTEGER NOT NULL,
    Difficulty TEXT NOT NULL,
    Locale_Sector TEXT NOT NULL,
    Locale_System TEXT NOT NULL,
    Target_Name TEXT NOT NULL,
    Target_Ship_Class TEXT NOT NULL,
    Bounty INTEGER NOT NULL,
    Xarn_Reward INTEGER NOT NULL,
    Ruby_Reward INTEGER NOT NULL,
    Diamond_Reward INTEGER NOT NULL,
    Draconic_Reward INTEGER NOT NULL,
    Lithium_Reward INTEGER NOT NULL,
    Platinum_Reward INTEGER NOT NULL,
    Uranium_Reward INTEGER NOT NULL,
    Plutonium_Reward INTEGER NOT NULL,
    Nuclear_Waste_Reward INTEGER NOT NULL,
    CEXP_Reward INTEGER NOT NULL,
    Item_Reward TEXT NOT NULL,
    Type TEXT NOT NULL
);

CREATE TABLE Msg_Data (
    ID INTEGER PRIMARY KEY,
    Message TEXT NOT NULL
);

CREATE TABLE Rank_Data (
    ID INTEGER PRIMARY KEY,
    Rank TEXT NOT NULL
);

CREATE TABLE Race_Data (
    ID INTEGER PRIMARY KEY,
    Race TEXT NOT NULL
);

CREATE TABLE Dispo_Data (
    ID INTEGER PRIMARY KEY,
    Disposition TEXT NOT NULL
);

CREATE TABLE Planet_Names (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL
);

-- Planetary shields (Strength is their strength), planetary defenses (Strength is their
-- integrity) and clones.
CREATE TABLE Equipment_Data (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    Description TEXT NOT NULL,
    Unused_Text_1 TEXT NOT NULL,
    Unused_Text_2 TEXT NOT NULL,
    TLevel INTEGER NOT NULL,
    Strength REAL NOT NULL,
    Max_Strength REAL NOT NULL,
    Regeneration REAL NOT NULL,
    Fire_Type TEXT NOT NULL,    -- a defense's damage type; shields and clones carry their kind
    Min_Damage REAL NOT NULL,
    Max_Damage REAL NOT NULL,
    Grade INTEGER NOT NULL,     -- a clone's grade; 0 for shields and defenses
    Unit_Size REAL NOT NULL,
    Price_Xarn INTEGER NOT NULL,
    Price_Rubies INTEGER NOT NULL,
    Price_Diamonds INTEGER NOT NULL,
    Price_Draconic INTEGER NOT NULL,
    Price_Lithium INTEGER NOT NULL,
    Price_Uranium INTEGER NOT NULL,
    Price_Plutonium INTEGER NOT NULL,
    Price_Nuclear_Waste INTEGER NOT NULL,
    Unused_Text_3 TEXT NOT NULL,
    Reward_Value INTEGER NOT NULL
);

CREATE TABLE Name_DB (
    ID INTEGER PRIMARY KEY,
    Part TEXT NOT NULL
);

-- Resources and ores; Base_Value and Ore_Name are used by ores only.
CREATE TABLE Resource_Data (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    Description TEXT NOT NULL,
    Unit_Size REAL NOT NULL,
    Unused_Text_1 TEXT NOT NULL,
    Unused_Int_1 INTEGER NOT NULL,
    Base_Value REAL NOT NULL,
    Unused_Text_2 TEXT NOT NULL,
    Ore_Name TEXT NOT NULL,
    Unused_Int_2 INTEGER NOT NULL,
    Unused_Int_3 INTEGER NOT NULL,
    Unused_Int_4 INTEGER NOT NULL,
    Unused_Real_1 REAL NOT NULL,
    Cost_Per_Item INTEGER NOT NULL
);
