-- The chemical database: table Chemicals and the chemicals it holds when first made.
-- The name is column 0; every other column is read and written by its name. Numbers are kept
-- as doubles so a value written from a box's text reads back as exactly that number. Names are
-- not unique: two names differing only in letter case may both be stored.
CREATE TABLE Chemicals (
    ChemName TEXT,
    Type INTEGER,
    MW REAL,
    PropertyTemp REAL,
    HLAir_h REAL,
    HLAer_h REAL,
    HLWater_h REAL,
    HLSusSed_h REAL,
    HLFish_h REAL,
    HLSoil_h REAL,
    HLSed_h REAL,
    LogKow REAL,
    S REAL,
    VP REAL,
    MP REAL,
    Kaw REAL,
    Kaer_wat REAL,
    Kpart_wat REAL,
    BCF_Fish REAL,
    Ksoil_wat REAL,
    Ksed_wat REAL,
    Kaer_air REAL,
    Kwat_air REAL,
    Kpart_air REAL,
    KFish_air REAL,
    Ksoil_air REAL,
    Ksed_air REAL
) STRICT;

-- Type 1: molar mass (g/mol), data temperature (C), half-lives (h) in display order (air, aerosol,
-- water, suspended particles, fish, soil, sediment), log Kow, solubility (g/m3), vapour
-- pressure (Pa), melting point (C).
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Benzene', 1, 78.11, 25, 17, 17, 170, 1700, 170, 550, 1700, 2.13, 1780, 12700, 5.5);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Toluene', 1, 92.14, 25, 17, 17, 170, 1700, 170, 550, 1700, 2.69, 515, 3800, -95);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Naphthalene', 1, 128.19, 25, 17, 17, 170, 1700, 170, 1700, 5500, 3.37, 31, 10.4, 80.5);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Phenanthrene', 1, 178.2, 25, 55, 55, 550, 17000, 550, 5500, 17000, 4.57, 1.1, 0.02, 101);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Pyrene', 1, 202.3, 25, 170, 170, 1700, 17000, 1700, 17000, 55000, 5.18, 0.132, 0.0006, 156);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Hexachlorobenzene', 1, 284.8, 25, 17000, 17000, 17000, 55000, 17000, 55000, 55000, 5.5, 0.005, 0.0023, 230);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('p,p''-DDT', 1, 354.5, 25, 170, 170, 5500, 55000, 5500, 17000, 55000, 6.19, 0.0055, 0.00002, 109);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Lindane', 1, 290.8, 25, 1700, 1700, 1700, 5500, 1700, 5500, 17000, 3.7, 7.3, 0.00374, 113);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Atrazine', 1, 215.7, 25, 5, 5, 1700, 5500, 1700, 1700, 5500, 2.6, 30, 0.0000385, 175);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, LogKow, S, VP, MP)
    VALUES ('Trichloroethylene', 1, 131.4, 25, 170, 170, 550, 5500, 550, 1700, 5500, 2.42, 1100, 9900, -84.8);

-- Examples of the other two types. Type 2: partition coefficients to water (air-water and
-- aerosol-water dimensionless, the others L/kg). Type 3: partition coefficients to air
-- (dimensionless). A half-life of 1E+11 h stands for no degradation. The type 2 example's
-- coefficients to soil, sediment and suspended particles follow one Koc of 12 500 L/kg at the
-- seeded environments' organic carbon (0.02, 0.04 and 0.2 g/g).
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, Kaw, Kaer_wat, Kpart_wat, BCF_Fish, Ksoil_wat, Ksed_wat)
    VALUES ('Example Type 2 Chemical', 2, 250, 25, 100, 100, 1000, 5000, 1000, 3000, 1E+11, 0.001, 1E+08, 2500, 2000, 250, 500);
INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, HLAir_h, HLAer_h, HLWater_h, HLSusSed_h, HLFish_h, HLSoil_h, HLSed_h, Kaer_air, Kwat_air, Kpart_air, KFish_air, Ksoil_air, Ksed_air)
    VALUES ('Example Type 3 Chemical', 3, 150, 20, 50, 50, 500, 5000, 500, 1E+11, 1E+11, 1E+07, 200, 5E+05, 1E+05, 2E+04, 5E+04);
