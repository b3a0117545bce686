#!/usr/bin/env python3
"""Recomputes the reference table of engine_reference_test.cpp from the model's equations.

Python 3 standard library only; not run by the test suite.

    python3 tests/model/engine_reference.py           # prints the table, one case after another
    python3 tests/model/engine_reference.py --check   # also compares it with the values in the test

Every operation is done in double precision, left to right as written, and a value stored in a
single-precision field is rounded to single at once, as the engine stores it. The check passes
when every value agrees with the test's within the test's relative tolerance (1e-5).
"""

import math
import pathlib
import re
import struct
import sys

TOLERANCE = 1e-5

# Compartments 1..7: air, water, soil, sediment, suspended particles, fish, aerosol. Inputs are
# listed in the display order air, aerosol, water, particles, fish, soil, sediment.
DISPLAY_ORDER = (1, 7, 2, 5, 6, 3, 4)


def single(x):
    """x rounded to the nearest single-precision value."""
    return struct.unpack("f", struct.pack("f", x))[0]


def by_compartment(display_values, to_single=True):
    """Slots 0..7 from seven values in display order (slot 0 unused)."""
    slots = [0.0] * 8
    for k, i in enumerate(DISPLAY_ORDER):
        slots[i] = single(display_values[k]) if to_single else display_values[k]
    return slots


def evaluative_environment():
    env = {
        "Volume": by_compartment([1e14, 2000, 2e11, 1e6, 2e5, 9e9, 1e8]),
        "Density": by_compartment([1.185, 2000, 1000, 2400, 1000, 2400, 2400]),
        "OrgCarbon": [0.0] * 8,
        "FishLipid": single(0.05),
        "ResTimeH": [0.0, single(100), single(1000), 0.0, single(50000)],
    }
    env["OrgCarbon"][3] = single(0.02)
    env["OrgCarbon"][4] = single(0.04)
    env["OrgCarbon"][5] = single(0.2)
    return env


def accepted_chemical(name, chem_type, mol_mass, half_lives, **inputs):
    chem = {
        "name": name,
        "ChemType": chem_type,
        "MolMass": single(mol_mass),
        "DataTemp": single(25),
        "HalfLifeH": by_compartment(half_lives),
    }
    chem["DataTempK"] = single(chem["DataTemp"] + 273.15)
    chem.update(inputs)
    return chem


def z_type1(chem, env, derived):
    d = env["Density"]
    sol_mol = single(chem["Solubility"] / chem["MolMass"])
    henry = single(chem["VapPress"] / sol_mol)
    kow = single(10 ** chem["LogKow"])
    koc = single(kow * 0.41)
    kfw = single(env["FishLipid"] * kow)
    tk = single(chem["DataTemp"] + 273.15)
    d[1] = single(2938.425 / 8.314 / tk)
    if chem["MeltPoint"] > chem["DataTemp"]:
        ratio = single(math.exp((1 - (chem["MeltPoint"] + 273.15) / tk) * 6.79))
    else:
        ratio = 1.0
    sub_cooled_vp = single(chem["VapPress"] / ratio)
    z = [0.0] * 8
    z[1] = 1 / 8.314 / tk
    z[2] = 1 / henry
    for i in (3, 4, 5):
        z[i] = d[i] * z[2] * env["OrgCarbon"][i] * koc / 1000
    z[6] = kfw * z[2]
    z[7] = z[1] * 6000000 / sub_cooled_vp
    derived += [
        ("HenryConst", henry),
        ("Kow", kow),
        ("Koc", koc),
        ("FugacityRatio", ratio),
        ("SubCooledVP", sub_cooled_vp),
        ("Kaw", z[1] / z[2]),
        ("Kqa", z[7] / z[1]),
        ("KdSoil", z[3] / z[2] * 1000 / d[3]),
        ("air density", d[1]),
    ]
    return z


def z_type2(chem, env, derived):
    d = env["Density"]
    k_soil = d[3] * chem["KdSoil"] / 1000
    k_sed = d[4] * chem["KdSed"] / 1000
    k_susp = d[5] * chem["KdSusp"] / 1000
    k_fish = d[6] * chem["KdFish"] / 1000
    z = [0.0] * 8
    z[2] = 1.0
    z[1] = chem["Kaw"] * z[2]
    z[3] = k_soil * z[2]
    z[4] = k_sed * z[2]
    z[5] = k_susp * z[2]
    z[6] = k_fish * z[2]
    z[7] = chem["Kqw"] * z[2]
    kqa = chem["Kqw"] / chem["Kaw"] if z[1] != 0 else 0.0
    derived += [("Kqa", kqa), ("KSoilWater", k_soil), ("KFishWater", k_fish)]
    return z


def z_type3(chem, env, derived):
    z = [0.0] * 8
    z[1] = 1 / 8.314 / chem["DataTempK"]
    z[2] = chem["Kwa"] * z[1]
    z[3] = chem["KSoilAir"] * z[1]
    z[4] = chem["KSedAir"] * z[1]
    z[5] = chem["KSuspAir"] * z[1]
    z[6] = chem["Kfa"] * z[1]
    z[7] = chem["Kqa"] * z[1]
    return z


def compute(chem, env, emis_kg=1000, inflow_air_ng=1, inflow_water_ng=1):
    derived = []
    z = {1: z_type1, 2: z_type2, 3: z_type3}[chem["ChemType"]](chem, env, derived)
    m = chem["MolMass"]
    v = env["Volume"]
    rt = env["ResTimeH"]
    dens = env["Density"]

    emis_mol = single(single(emis_kg) * 1000 / m)
    residence = {1: rt[1], 2: rt[2], 4: rt[4], 5: rt[2], 6: rt[2], 7: rt[1]}
    flow = [0.0] * 8
    for i in range(1, 8):
        flow[i] = v[i] / residence[i] if i in residence else 0.0

    inflow_mol = [0.0, single(1e-9 * single(inflow_air_ng) / m),
                  single(1e-6 * single(inflow_water_ng) / m)]
    inflow_rate = [0.0] + [single(inflow_mol[i] * flow[i]) for i in (1, 2)]
    total_input = emis_mol + inflow_rate[1] + inflow_rate[2]

    k = [0.0] * 8
    total_d_react = total_d_adv = 0.0
    for i in range(1, 8):
        k[i] = 0.693 / chem["HalfLifeH"][i]
        total_d_react += v[i] * z[i] * k[i]
        total_d_adv += z[i] * flow[i]
    fugacity = total_input / (total_d_react + total_d_adv)

    conc_mol = [0.0] * 8
    amount_mol = [0.0] * 8
    amount_kg = [0.0] * 8
    conc_g = [0.0] * 8
    total_amount_mol = 0.0
    for i in range(1, 8):
        conc_mol[i] = fugacity * z[i]
        amount_mol[i] = v[i] * conc_mol[i]
        amount_kg[i] = m * amount_mol[i] / 1000
        total_amount_mol += amount_mol[i]
        conc_g[i] = m * conc_mol[i]

    conc_ng = [0.0] * 8
    conc_ng[1] = 1e9 * conc_g[1]
    conc_ng[2] = 1e6 * conc_g[2]
    for i in range(3, 8):
        conc_ng[i] = 1e6 * conc_g[i] / dens[i]

    react_kg = [0.0] * 8
    adv_kg = [0.0] * 8
    total_react_mol = total_adv_mol = 0.0
    for i in range(1, 8):
        react_mol = v[i] * conc_mol[i] * k[i]
        adv_mol = conc_mol[i] * flow[i]
        react_kg[i] = m * react_mol / 1000
        adv_kg[i] = m * adv_mol / 1000
        total_react_mol += react_mol
        total_adv_mol += adv_mol
    total_loss_mol = total_adv_mol + total_react_mol

    amount_pct = [0.0] * 8
    for i in range(1, 8):
        amount_pct[i] = amount_mol[i] * 100 / total_amount_mol

    return {
        "derived": derived,
        "EmisRateMol": emis_mol,
        "Fugacity": fugacity,
        "Z": z[1:],
        "AmountKg": amount_kg[1:],
        "AmountPct": amount_pct[1:],
        "ConcNg": conc_ng[1:],
        "ReactRateKg": react_kg[1:],
        "AdvRateKg": adv_kg[1:],
        "TotalAmountKg": m * total_amount_mol / 1000,
        "ResTimeReactH": single(total_amount_mol / total_react_mol),
        "ResTimeAdvH": single(total_amount_mol / total_adv_mol),
        "ResTimeOverallH": single(total_amount_mol / total_loss_mol),
    }


def cases():
    naphthalene = accepted_chemical(
        "type 1 naphthalene", 1, 128.19, [17, 17, 170, 1700, 170, 1700, 5500],
        VapPress=single(10.4), Solubility=single(31), LogKow=single(3.37),
        MeltPoint=single(80.5))
    atrazine = accepted_chemical(
        "type 2 atrazine", 2, 215.7, [5, 5, 1700, 5500, 1700, 1700, 5500],
        Kaw=1.1e-7, Kqw=560.0, KdSoil=3.3, KdSed=6.5, KdSusp=33.0, KdFish=20.0)
    trichloroethylene = accepted_chemical(
        "type 3 trichloroethylene", 3, 131.4, [170, 170, 550, 5500, 550, 1700, 5500],
        Kwa=2.1, KSoilAir=11.0, KSedAir=22.0, KSuspAir=110.0, Kfa=28.0, Kqa=610.0)
    return [(c["name"], compute(c, evaluative_environment()))
            for c in (naphthalene, atrazine, trichloroethylene)]


SEVEN_FIELDS = ("Z", "AmountKg", "AmountPct", "ConcNg", "ReactRateKg", "AdvRateKg")
SCALAR_FIELDS = ("TotalAmountKg", "ResTimeReactH", "ResTimeAdvH", "ResTimeOverallH")


def flat_values(result):
    """The values of one case in the order in which the test's table lists them."""
    values = [("EmisRateMol", result["EmisRateMol"]), ("Fugacity", result["Fugacity"])]
    for field in SEVEN_FIELDS:
        values += [(f"{field}({i})", x) for i, x in enumerate(result[field], start=1)]
    values += [(field, result[field]) for field in SCALAR_FIELDS]
    return values + result["derived"]


def print_table(results):
    for name, result in results:
        print(name)
        for what, value in flat_values(result):
            print(f"  {what:16} {value:.9g}")


def checked_in_values():
    """Every number of the test's table, in order, with each case's name."""
    text = (pathlib.Path(__file__).parent / "engine_reference_test.cpp").read_text()
    body = text[text.index("Cases()"):text.index("return cases;")]
    table = {}
    parts = re.split(r'\{"(type [^"]*)",', body)
    for name, chunk in zip(parts[1::2], parts[2::2]):
        chunk = re.sub(r'"[^"]*"', "", chunk)  # field names
        chunk = re.sub(r"Accept\w+", "", chunk)
        table[name] = [float(x) for x in
                       re.findall(r"(?<![\w.])[-+]?\d+(?:\.\d*)?(?:[eE][-+]?\d+)?", chunk)]
    return table


def check(results):
    table = checked_in_values()
    failures = 0
    largest = 0.0
    for name, result in results:
        ours = flat_values(result)
        theirs = table.get(name, [])
        if len(ours) != len(theirs):
            print(f"{name}: {len(theirs)} values in the test, {len(ours)} computed")
            failures += 1
            continue
        for (what, value), expected in zip(ours, theirs):
            if expected == 0:
                ok = value == 0
            else:
                largest = max(largest, abs(value / expected - 1))
                ok = abs(value / expected - 1) <= TOLERANCE
            if not ok:
                print(f"{name}: {what} computed {value:.9g}, test has {expected:.9g}")
                failures += 1
    print(f"largest relative difference {largest:.2g}")
    print("all values agree with the test" if failures == 0 else f"{failures} values differ")
    return failures == 0


if __name__ == "__main__":
    results = cases()
    print_table(results)
    if "--check" in sys.argv[1:]:
        sys.exit(0 if check(results) else 1)
