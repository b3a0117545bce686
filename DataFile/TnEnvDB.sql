-- The environment database: one row per named model environment, kept in rowid order.
-- Volumes m3, densities kg/m3, organic carbon and fish lipid g/g, residence times h.
-- Names are not unique: the program takes the first row of a name.
CREATE TABLE Env (
    Name TEXT,
    AirV REAL,
    AerosolV REAL,
    WaterV REAL,
    SusSedV REAL,
    FishV REAL,
    SoilV REAL,
    SedimentV REAL,
    AerosolD REAL,
    SusSedD REAL,
    FishD REAL,
    SoilD REAL,
    SedimentD REAL,
    SusSedOC REAL,
    FishL REAL,
    SoilOC REAL,
    SedimentOC REAL,
    AirT REAL,
    WaterT REAL,
    SedimentT REAL
);

-- 100 000 km2 with air 1000 m high, water on 10% of the area 20 m deep, soil 0.1 m and
-- sediment 1 cm deep, suspended particles 5 ppm and fish 1 ppm of the water, aerosol 2E-11 of
-- the air; and the same world scaled to 1 km2.
INSERT INTO Env VALUES ('Evaluative Environment', 1E+14, 2000, 2E+11, 1000000, 200000, 9E+09,
    1E+08, 2000, 2400, 1000, 2400, 2400, 0.2, 0.05, 0.02, 0.04, 100, 1000, 50000);
INSERT INTO Env VALUES ('Evaluative Environment (1 km2)', 1E+09, 0.02, 2000000, 10, 2, 90000,
    1000, 2000, 2400, 1000, 2400, 2400, 0.2, 0.05, 0.02, 0.04, 100, 1000, 50000);
