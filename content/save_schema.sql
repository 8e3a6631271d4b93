-- The nineteen tables of hbSave.sqlite. The save readers take every value by its position, so
-- the order of the columns below is the file format. There are no keys or NOT NULL: every save
-- empties each table and writes it afresh, and the writer binds every column itself.
-- The build runs this text to make the empty save file, and the saver runs it before writing so
-- that a file lacking some of the tables gains them; IF NOT EXISTS leaves present tables and
-- their rows alone.

CREATE TABLE IF NOT EXISTS Player_Data (
    ID INTEGER,
    Name TEXT,
    Rank TEXT,
    CEXPLvl INTEGER,
    Planets_Destroyed INTEGER,
    FKills INTEGER,
    DKills INTEGER,
    CKills INTEGER,
    BCKills INTEGER,
    BKills INTEGER,
    MKills INTEGER,
    TKills INTEGER,
    CEXP INTEGER,
    CEXPTNL INTEGER,
    Xarn INTEGER,
    Rubies INTEGER,
    Diamonds INTEGER,
    Draconic INTEGER,
    Lithium INTEGER,
    Platinum INTEGER,
    Uranium INTEGER,
    Plutonium INTEGER,
    Nuclear_Waste INTEGER,
    Affiliated TEXT
);

-- Row 0 is the ship in use; the rest are the ships kept in station storage.
CREATE TABLE IF NOT EXISTS PShip_Data (
    ID INTEGER,
    Name TEXT,
    Class TEXT,
    TLevel INTEGER,
    SPoints REAL,
    APoints REAL,
    HPoints REAL,
    MSPoints REAL,
    MAPoints REAL,
    MHPoints REAL,
    MInit INTEGER,
    SG2 REAL,
    MCSpace REAL,
    LB INTEGER,
    MT INTEGER,
    BH INTEGER,
    RM INTEGER,
    HWB INTEGER,
    WHP INTEGER,
    ULB INTEGER,
    UMT INTEGER,
    UBH INTEGER,
    URM INTEGER,
    UHWB INTEGER,
    Max_Weapon_Spreads INTEGER,
    SID INTEGER,
    SSID INTEGER,
    STID INTEGER,
    Location TEXT
);

CREATE TABLE IF NOT EXISTS PShip_WSpreads (
    ID INTEGER,
    HPWeapType TEXT,
    Spread_ID INTEGER
);

CREATE TABLE IF NOT EXISTS PShip_WHPVect (
    ID INTEGER,
    Weap_ID INTEGER,
    Weap_Type TEXT
);

CREATE TABLE IF NOT EXISTS PShip_Inv (
    TID INTEGER,
    SID INTEGER,
    IID INTEGER,
    IType TEXT,
    IAmount INTEGER,
    ISG2 REAL
);

CREATE TABLE IF NOT EXISTS Player_W_Data (
    ID INTEGER,
    Name TEXT,
    Rank TEXT,
    CEXPLvl INTEGER
);

-- A wingman's ship keeps no cargo, hull id or storage place.
CREATE TABLE IF NOT EXISTS PWShip_Data (
    TID INTEGER,
    WID INTEGER,
    Name TEXT,
    Class TEXT,
    TLevel INTEGER,
    SPoints REAL,
    APoints REAL,
    HPoints REAL,
    MSPoints REAL,
    MAPoints REAL,
    MHPoints REAL,
    MInit INTEGER,
    LB INTEGER,
    MT INTEGER,
    BH INTEGER,
    RM INTEGER,
    HWB INTEGER,
    WHP INTEGER,
    ULB INTEGER,
    UMT INTEGER,
    UBH INTEGER,
    URM INTEGER,
    UHWB INTEGER,
    Max_Weapon_Spreads INTEGER
);

CREATE TABLE IF NOT EXISTS PWShip_WSpreads (
    ID INTEGER,
    HPWeapType TEXT,
    WID INTEGER,
    Spread_ID INTEGER
);

CREATE TABLE IF NOT EXISTS PWShip_WHPVect (
    ID INTEGER,
    Weap_ID INTEGER,
    Weap_Type TEXT,
    WID INTEGER
);

-- Shares its name with the mission catalogue of the data file but not its column order.
CREATE TABLE IF NOT EXISTS Mission_Data (
    ID INTEGER,
    Name TEXT,
    Description TEXT,
    Type TEXT,
    CBE_Lvl_Req INTEGER,
    Ship_Class_Req TEXT,
    Item_Req TEXT,
    Duration INTEGER,
    Difficulty TEXT,
    Locale_Sector TEXT,
    Locale_System TEXT,
    Target_Name TEXT,
    Target_Ship_Class TEXT,
    Bounty INTEGER,
    Xarn_Reward INTEGER,
    Ruby_Reward INTEGER,
    Diamond_Reward INTEGER,
    Draconic_Reward INTEGER,
    Lithium_Reward INTEGER,
    Platinum_Reward INTEGER,
    Uranium_Reward INTEGER,
    Plutonium_Reward INTEGER,
    Nuclear_Waste_Reward INTEGER,
    CEXP_Reward INTEGER,
    Item_Reward TEXT,
    Mission_State INTEGER
);

CREATE TABLE IF NOT EXISTS Relationship_Data (
    RID INTEGER,
    Relation_Name TEXT,
    Relation_Affinity INTEGER
);

CREATE TABLE IF NOT EXISTS Generated_Stations (
    ID INTEGER,
    Name TEXT,
    Affiliation TEXT,
    Disposition TEXT,
    TLevel INTEGER,
    SLevel INTEGER,
    Max_Player_Storage_Space REAL,
    Cost_Multiplier REAL
);

-- The unit size of a stored item has no column.
CREATE TABLE IF NOT EXISTS Player_Station_Inv (
    TID INTEGER,
    SID INTEGER,
    IID INTEGER,
    Number_Of_Items INTEGER,
    Type TEXT
);

-- Populations need 64 bits; SQLite's INTEGER holds them.
CREATE TABLE IF NOT EXISTS Generated_Planets (
    ID INTEGER,
    Name TEXT,
    Affiliation TEXT,
    Disposition TEXT,
    Race TEXT,
    Player_Owned INTEGER,
    Is_Destroyed INTEGER,
    EKS REAL,
    Planet_Size REAL,
    Current_Pop INTEGER,
    Max_Pop INTEGER
);

CREATE TABLE IF NOT EXISTS Planetary_Defenses (
    TID INTEGER,
    PID INTEGER,
    PDID INTEGER
);

CREATE TABLE IF NOT EXISTS Planetary_Shields (
    TID INTEGER,
    PID INTEGER,
    MID INTEGER
);

CREATE TABLE IF NOT EXISTS GP_Belts (
    TID INTEGER,
    BID INTEGER,
    PID INTEGER,
    BName TEXT,
    BSize REAL,
    BFull INTEGER
);

CREATE TABLE IF NOT EXISTS GPB_Roids (
    AID INTEGER,
    BID INTEGER,
    PID INTEGER,
    AName TEXT,
    ADesc TEXT,
    ASize REAL,
    OName TEXT,
    AOID INTEGER,
    OAmount REAL,
    XPos INTEGER,
    YPos INTEGER,
    ZPos INTEGER
);

CREATE TABLE IF NOT EXISTS Save_Flags (
    ID INTEGER,
    Flag_Name TEXT,
    Flag_Value INTEGER
);
