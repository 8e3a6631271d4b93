-- Resources 1-9 (in the order the screens list them) and the ores that asteroids are made of.
-- An item sells for a quarter of its cost per item.
INSERT INTO Resource_Data (ID, Name, Description, Unit_Size, Unused_Text_1, Unused_Int_1, Base_Value, Unused_Text_2, Ore_Name, Unused_Int_2, Unused_Int_3, Unused_Int_4, Unused_Real_1, Cost_Per_Item) VALUES
(1, 'Xarn', 'The common currency of the inhabited systems.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 4),
(2, 'Rubies', 'Industrial rubies used in laser focusing crystals.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 8),
(3, 'Diamonds', 'Diamonds used for armor coatings and cutting tools.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 10),
(4, 'Draconic', 'A dense alloy used in hull frames and reactor shielding.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 8),
(5, 'Lithium', 'Lithium for power cells and weapon capacitors.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 12),
(6, 'Platinum', 'A rare metal prized by every shipyard.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 60),
(7, 'Uranium', 'Fissile fuel for warheads and reactors.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 20),
(8, 'Plutonium', 'Weapons-grade plutonium for heavy warheads.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 30),
(9, 'Nuclear Waste', 'Spent reactor fuel, still useful to some buyers.', 1.0, '', 0, 0.0, '', '', 0, 0, 0, 0.0, 4),
(31, 'Ferrite Rock', 'A small rock of iron-rich ferrite.', 1.0, '', 0, 8.0, '', 'Ferrite Ore', 0, 0, 0, 0.0, 24),
(32, 'Silicate Rock', 'A small rock of glassy silicates.', 1.0, '', 0, 9.0, '', 'Silicate Ore', 0, 0, 0, 0.0, 32),
(33, 'Cobalt Rock', 'A small rock veined with blue cobalt.', 1.0, '', 0, 10.0, '', 'Cobalt Ore', 0, 0, 0, 0.0, 40),
(34, 'Nickel-Iron Rock', 'A medium asteroid of nickel and iron.', 1.0, '', 0, 16.0, '', 'Nickel Ore', 0, 0, 0, 0.0, 60),
(35, 'Titanium Rock', 'A medium asteroid rich in titanium.', 1.0, '', 0, 18.0, '', 'Titanium Ore', 0, 0, 0, 0.0, 72),
(36, 'Beryl Rock', 'A medium asteroid studded with beryl crystals.', 1.0, '', 0, 20.0, '', 'Beryl Crystal', 0, 0, 0, 0.0, 88),
(37, 'Iridium Rock', 'A large asteroid with a dense iridium core.', 1.0, '', 0, 28.0, '', 'Iridium Ore', 0, 0, 0, 0.0, 120),
(38, 'Xenotime Rock', 'A large asteroid laced with rare-earth xenotime.', 1.0, '', 0, 32.0, '', 'Xenotime Ore', 0, 0, 0, 0.0, 150),
(39, 'Draconite Rock', 'A large asteroid of glittering draconite.', 1.0, '', 0, 36.0, '', 'Draconite Crystal', 0, 0, 0, 0.0, 180);
