// The fields a game record and its save row share by name, copied in either direction: saving
// copies a record into its row, loading a row back into a fresh record. Each family of fields is
// written out once, so both directions always carry the same fields.
#pragma once

// The commander of Player_Data and a `Player`: name, rank, combat level, kill record, experience,
// the nine resources and the faction.
template <class From, class To>
void copyCommanderFields(const From& from, To& to) {
    to.Name = from.Name;
    to.Rank = from.Rank;
    to.CEXPLvl = from.CEXPLvl;
    to.Planets_Destroyed = from.Planets_Destroyed;
    to.FKills = from.FKills;
    to.DKills = from.DKills;
    to.CKills = from.CKills;
    to.BCKills = from.BCKills;
    to.BKills = from.BKills;
    to.MKills = from.MKills;
    to.TKills = from.TKills;
    to.CEXP = from.CEXP;
    to.CEXPTNL = from.CEXPTNL;
    to.Xarn = from.Xarn;
    to.Rubies = from.Rubies;
    to.Diamonds = from.Diamonds;
    to.Draconic = from.Draconic;
    to.Lithium = from.Lithium;
    to.Platinum = from.Platinum;
    to.Uranium = from.Uranium;
    to.Plutonium = from.Plutonium;
    to.Nuclear_Waste = from.Nuclear_Waste;
    to.Affiliated = from.Affiliated;
}

// The hull every ship record and ship row carries (a `Ship`, a stored ship's `StoredShipStats`, a
// PShip_Data or PWShip_Data row): class, technology level, points and their maxima, initiative
// and the hardpoint counts. The ship's own name is named differently by the records.
template <class From, class To>
void copyHullFields(const From& from, To& to) {
    to.Class = from.Class;
    to.TLevel = from.TLevel;
    to.SPoints = from.SPoints;
    to.APoints = from.APoints;
    to.HPoints = from.HPoints;
    to.MSPoints = from.MSPoints;
    to.MAPoints = from.MAPoints;
    to.MHPoints = from.MHPoints;
    to.MInit = from.MInit;
    to.LB = from.LB;
    to.MT = from.MT;
    to.BH = from.BH;
    to.RM = from.RM;
    to.HWB = from.HWB;
    to.WHP = from.WHP;
    to.ULB = from.ULB;
    to.UMT = from.UMT;
    to.UBH = from.UBH;
    to.URM = from.URM;
    to.UHWB = from.UHWB;
}

// What the player's ships (not the wingmen's) carry besides the hull: size, cargo capacity, hull
// id and where the ship is kept.
template <class From, class To>
void copyStorageFields(const From& from, To& to) {
    to.SG2 = from.SG2;
    to.MCSpace = from.MCSpace;
    to.SID = from.SID;
    to.SSID = from.SSID;
    to.STID = from.STID;
    to.Location = from.Location;
}

// A mission of Mission_Data and a `Mission`.
template <class From, class To>
void copyMissionFields(const From& from, To& to) {
    to.ID = from.ID;
    to.Name = from.Name;
    to.Description = from.Description;
    to.Type = from.Type;
    to.CBE_Lvl_Req = from.CBE_Lvl_Req;
    to.Ship_Class_Req = from.Ship_Class_Req;
    to.Item_Req = from.Item_Req;
    to.Duration = from.Duration;
    to.Difficulty = from.Difficulty;
    to.Locale_Sector = from.Locale_Sector;
    to.Locale_System = from.Locale_System;
    to.Target_Name = from.Target_Name;
    to.Target_Ship_Class = from.Target_Ship_Class;
    to.Bounty = from.Bounty;
    to.Xarn_Reward = from.Xarn_Reward;
    to.Ruby_Reward = from.Ruby_Reward;
    to.Diamond_Reward = from.Diamond_Reward;
    to.Draconic_Reward = from.Draconic_Reward;
    to.Lithium_Reward = from.Lithium_Reward;
    to.Platinum_Reward = from.Platinum_Reward;
    to.Uranium_Reward = from.Uranium_Reward;
    to.Plutonium_Reward = from.Plutonium_Reward;
    to.Nuclear_Waste_Reward = from.Nuclear_Waste_Reward;
    to.CEXP_Reward = from.CEXP_Reward;
    to.Item_Reward = from.Item_Reward;
    to.Mission_State = from.Mission_State;
}

// A station of Generated_Stations and a `Station`.
template <class From, class To>
void copyStationFields(const From& from, To& to) {
    to.ID = from.ID;
    to.Name = from.Name;
    to.Affiliation = from.Affiliation;
    to.Disposition = from.Disposition;
    to.TLevel = from.TLevel;
    to.SLevel = from.SLevel;
    to.Max_Player_Storage_Space = from.Max_Player_Storage_Space;
    to.Cost_Multiplier = from.Cost_Multiplier;
}

// A planet of Generated_Planets and a `Planet`; the file keeps the two flags as 1 and 0.
template <class From, class To>
void copyPlanetFields(const From& from, To& to) {
    to.ID = from.ID;
    to.Name = from.Name;
    to.Affiliation = from.Affiliation;
    to.Disposition = from.Disposition;
    to.Race = from.Race;
    to.Player_Owned = from.Player_Owned ? 1 : 0;
    to.Is_Destroyed = from.Is_Destroyed ? 1 : 0;
    to.EKS = from.EKS;
    to.Planet_Size = from.Planet_Size;
    to.Current_Pop = from.Current_Pop;
    to.Max_Pop = from.Max_Pop;
}

// An asteroid of GPB_Roids and an `Asteroid`.
template <class From, class To>
void copyAsteroidFields(const From& from, To& to) {
    to.AName = from.AName;
    to.ADesc = from.ADesc;
    to.ASize = from.ASize;
    to.OName = from.OName;
    to.AOID = from.AOID;
    to.OAmount = from.OAmount;
    to.XPos = from.XPos;
    to.YPos = from.YPos;
    to.ZPos = from.ZPos;
}
