"""The psychar module against psychar-cli: the same states to the last bit, the same files."""

import csv
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest

import numpy

import psychar

CLI = os.environ["PSYCHAR_CLI"]

# Inputs of State and the options of psychar-cli state that give the same state.
INPUTS = [
    ({"t": 20, "phi": 50}, ["--t", "20", "--phi", "50"]),
    ({"x": 0.01, "h": 45.6}, ["--x", "0.01", "--h", "45.6"]),
    ({"t": 19.7, "x": 0.02}, ["--t", "19.7", "--x", "0.02"]),
    ({"t": -10, "x": 0.004, "pressure": 90000},
     ["--t", "-10", "--x", "0.004", "--pressure", "90000"]),
    ({"t": -5, "x": 0.001, "ice": True}, ["--t", "-5", "--x", "0.001", "--ice"]),
    ({"t": 35, "phi": 100, "pressure": 101325},
     ["--t", "35", "--phi", "100", "--pressure", "101325"]),
    ({"t": 25, "tDewPoint": 12}, ["--t", "25", "--tDewPoint", "12"]),
    ({"t": 25, "tWetBulb": 18, "pressure": 90000},
     ["--t", "25", "--tWetBulb", "18", "--pressure", "90000"]),
    ({"t": -5, "tDewPoint": -12, "ice": True}, ["--t", "-5", "--tDewPoint", "-12", "--ice"]),
    ({"t": -5, "tWetBulb": -7, "ice": True}, ["--t", "-5", "--tWetBulb", "-7", "--ice"]),
]

# The type number of a mixing in the dump.
MIXING = 5

NUMBERS = ["pressure", "x", "h", "t", "phi", "v", "density", "pv", "tDewPoint", "tWetBulb",
           "xSat", "hSat", "fog", "tBoil", "hDewPoint"]


def cli(*args):
    return subprocess.run([CLI, *args], capture_output=True, text=True, check=False)


def cli_state(options):
    run = cli("state", "--json", "--lang", "en", *options)
    assert run.returncode == 0, run.stderr
    return json.loads(run.stdout)


def same_number(module_value, json_value):
    if json_value is None:
        return not math.isfinite(module_value)
    return float(module_value).hex() == float(json_value).hex()


class StateTest(unittest.TestCase):
    def test_every_property_equals_the_cli_to_the_last_bit(self):
        for inputs, options in INPUTS:
            with self.subTest(inputs=inputs):
                state = psychar.State(**inputs)
                expected = cli_state(options)
                self.assertEqual(state.state, expected["state"])
                self.assertEqual(state.stateText, expected["stateText"])
                for key in NUMBERS:
                    self.assertTrue(same_number(getattr(state, key), expected[key]),
                                    f"{key}: {getattr(state, key)!r} != {expected[key]!r}")

    def test_bad_input_raises_the_cli_message(self):
        cases = [
            ({"t": 20, "phi": 150}, ["--t", "20", "--phi", "150"]),
            ({"x": -0.001, "h": 20}, ["--x", "-0.001", "--h", "20"]),
            ({"t": 20}, ["--t", "20"]),
            ({"t": 20, "tDewPoint": 21}, ["--t", "20", "--tDewPoint", "21"]),
            ({"t": 20, "tWetBulb": 15, "phi": 50}, ["--t", "20", "--tWetBulb", "15", "--phi", "50"]),
            ({"t": 20, "phi": 50, "pressure": 0}, ["--t", "20", "--phi", "50", "--pressure", "0"]),
        ]
        for inputs, options in cases:
            with self.subTest(inputs=inputs):
                run = cli("state", *options)
                self.assertEqual(run.returncode, 1)
                with self.assertRaises(ValueError) as raised:
                    psychar.State(**inputs)
                self.assertEqual(run.stderr, f"psychar-cli state: {raised.exception}\n")

    def test_a_number_that_is_not_finite_is_refused_by_name(self):
        for value in (math.nan, math.inf, -math.inf):
            for inputs, name in [({"t": value, "phi": 50}, "t"), ({"t": 20, "x": value}, "x"),
                                 ({"x": 0.01, "h": value}, "h"),
                                 ({"t": value, "tDewPoint": 10}, "t"),
                                 ({"t": value, "tWetBulb": 10}, "t"),
                                 ({"t": 20, "phi": 50, "pressure": value}, "pressure")]:
                with self.subTest(inputs=inputs):
                    with self.assertRaisesRegex(ValueError, f"^--{name} needs a finite number$"):
                        psychar.State(**inputs)
        with self.assertRaisesRegex(ValueError, "^element 1: --t needs a finite number$"):
            psychar.states(t=[20, math.nan], phi=[50, 50])

    def test_a_dew_point_or_a_wet_bulb_given_reads_back(self):
        for ice, t, dew, wet in [(False, 25.0, 12.0, 18.0), (True, -5.0, -12.0, -7.0)]:
            with self.subTest(ice=ice):
                self.assertAlmostEqual(psychar.State(t=t, tDewPoint=dew, ice=ice).tDewPoint, dew,
                                       places=9)
                # The wet bulb's own search stops within a thousandth of a kelvin.
                state = psychar.State(t=t, tWetBulb=wet, ice=ice)
                self.assertAlmostEqual(state.tWetBulb, wet, places=3)
                self.assertAlmostEqual(state.t, t, places=9)

    def test_docstrings_name_the_units(self):
        self.assertIn("kg/kg", psychar.State.x.__doc__)
        self.assertIn("degC", psychar.State.tWetBulb.__doc__)


class StatesTest(unittest.TestCase):
    def test_arrays_equal_the_scalar_path(self):
        t = numpy.linspace(-20.0, 60.0, 97)
        phi = numpy.linspace(0.0, 100.0, 97)
        pressure = numpy.full(97, 95000.0)
        for inputs in [{"t": t, "phi": phi, "pressure": pressure},
                       {"t": list(t), "x": [0.001 * i for i in range(97)]},
                       {"t": t + 5.0, "tDewPoint": t - 10.0},
                       {"t": t + 5.0, "tWetBulb": t + 4.0}]:
            arrays = psychar.states(**inputs)
            for i in range(97):
                state = psychar.State(**{key: float(values[i]) for key, values in inputs.items()})
                self.assertEqual(arrays["state"][i], state.state)
                for key in NUMBERS:
                    self.assertTrue(same_number(arrays[key][i], getattr(state, key))
                                    or (math.isnan(arrays[key][i]) and
                                        math.isnan(getattr(state, key))), (i, key))

    def test_bad_arrays_raise(self):
        with self.assertRaisesRegex(ValueError, "the same length"):
            psychar.states(t=[20, 21], phi=[50])
        with self.assertRaisesRegex(ValueError,
                                    "^element 1: --phi must lie between 0 and 100 percent$"):
            psychar.states(t=[20, 21, 22], phi=[50, 101, 102])


DESCRIPTION = {
    "layers": [{
        "name": "Layer1",
        "points": [{"name": "S", "t": 30, "x": 0.012}],
        "processes": [
            {"type": "heating", "start": "S", "end": "E", "target": {"t": 40, "x": 0.012}},
        ],
    }],
    "edits": [{"flux": "S", "dryAirFlux": 1.5}],
}


class DocumentTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_a_built_document_saves_the_bytes_of_psychar_cli_build(self):
        with open(self.path("desc.json"), "w", encoding="utf-8") as file:
            json.dump(DESCRIPTION, file)
        run = cli("build", self.path("desc.json"), "-o", self.path("cli.hxc"), "--lang", "en")
        self.assertEqual(run.returncode, 0, run.stderr)
        psychar.Document.build(DESCRIPTION, lang="en").save(self.path("module.hxc"))
        with open(self.path("cli.hxc"), "rb") as cli_file, \
                open(self.path("module.hxc"), "rb") as module_file:
            self.assertEqual(module_file.read(), cli_file.read())

    def test_an_opened_document_reports_as_psychar_cli_report(self):
        psychar.Document.build(DESCRIPTION, lang="en").save(self.path("built.hxc"))
        for lang in ["en", "pl"]:
            run = cli("report", self.path("built.hxc"), "--lang", lang)
            self.assertEqual(run.returncode, 0, run.stderr)
            report = psychar.Document.open(self.path("built.hxc")).report(lang)
            self.assertEqual(report, run.stdout)

    def test_layers_points_and_processes_are_those_of_psychar_cli_dump(self):
        psychar.Document.build(DESCRIPTION, lang="en").save(self.path("built.hxc"))
        run = cli("dump", self.path("built.hxc"), "--lang", "en")
        self.assertEqual(run.returncode, 0, run.stderr)
        dumped = json.loads(run.stdout)["layers"]
        document = psychar.Document.open(self.path("built.hxc"))
        self.assertEqual(document.layers, dumped)
        self.assertEqual([point["name"] for point in document.points], ["S", "E"])
        self.assertEqual(document.points[0]["dryAirFlux"], 1.5)
        self.assertEqual(document.points[1]["layer"], "Layer1")
        [process] = document.processes
        self.assertEqual((process["start"], process["end"]), ("S", "E"))

    def test_processes_carry_the_powers_fluxes_and_notes_of_the_csv_export(self):
        description = {"layers": [{
            "name": "Unit",
            "points": [{"name": "O", "t": 30, "x": 0.012, "dryAirFlux": 2.0},
                       {"name": "R", "t": 24, "x": 0.009, "dryAirFlux": 1.0}],
            "processes": [
                {"type": "mixing", "start": "O", "second": "R", "end": "M", "factor": 0.5,
                 "removeFog": False},
                {"type": "cooling", "start": "M", "end": "C", "bypass": 0.1,
                 "target": {"t": 14}},
                {"type": "heating", "start": "C", "end": "H", "target": {"t": 18}},
            ]}]}
        psychar.Document.build(description, lang="pl").save(self.path("unit.hxc"))
        # The language of one call stays with that call.
        self.assertEqual(psychar.State(t=20, phi=50).stateText, "Not saturated")
        run = cli("export", self.path("unit.hxc"), "--csv", self.path("unit.csv"))
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(self.path("unit.csv"), newline="", encoding="utf-8") as file:
            rows = list(csv.reader(file))
        header = rows.index([]) + 1
        columns = rows[header]
        exported = {row[0]: dict(zip(columns, row)) for row in rows[header + 1:]}
        document = psychar.Document.open(self.path("unit.hxc"))
        points = {point["name"]: point for point in document.points}
        self.assertEqual(len(document.processes), 3)
        for process in document.processes:
            name = f"{process['start']}->{process['end']}"
            if process["type"] == MIXING:
                name += f"<-{process['second']}"
            with self.subTest(process=name):
                row = exported[name]
                self.assertEqual(process["notes"], row["Notes"])
                self.assertEqual(process["sensiblePower"], float(row["Sensible power (kW)"]))
                self.assertEqual(process["latentPower"], float(row["Latent power (kW)"]))
                if row["SHR"]:
                    self.assertEqual(process["sensibleHeatRatio"], float(row["SHR"]))
                else:
                    self.assertIsNone(process["sensibleHeatRatio"])
                start, end = points[process["start"]], points[process["end"]]
                self.assertEqual(process["outletDryAirFlux"], end["dryAirFlux"])
                if process["type"] != MIXING:
                    self.assertAlmostEqual(process["power"],
                                           (end["h"] - start["h"]) * end["dryAirFlux"], places=9)
                    self.assertAlmostEqual(process["moistureFlux"],
                                           (end["x"] - start["x"]) * end["dryAirFlux"], places=12)
        cooling = next(p for p in document.processes if p["end"] == "C")
        self.assertLess(cooling["power"], 0.0)
        self.assertLess(cooling["moistureFlux"], 0.0)  # dehumidified
        self.assertTrue(cooling["notes"].startswith("BF = 0.10"), cooling["notes"])

    def test_pictures_are_those_of_psychar_cli_render(self):
        # Importing the module loads no Qt; the first picture loads the renderer.
        fresh = subprocess.run([sys.executable, "-c",
                                "import sys, psychar; print('_psychar_render' in sys.modules)"],
                               capture_output=True, text=True, check=True)
        self.assertEqual(fresh.stdout, "False\n")
        psychar.Document.build(DESCRIPTION, lang="en").save(self.path("built.hxc"))
        document = psychar.Document.open(self.path("built.hxc"))  # titled "built"
        for name, options, render in [
                ("chart.svg", ["--lang", "pl"], lambda: document.render(format="svg", lang="pl")),
                ("chart.png", ["--dpi", "60"], lambda: document.render(format="png", dpi=60)),
                ("chart.pdf", [], lambda: document.render(format="pdf"))]:
            with self.subTest(picture=name):
                run = cli("render", self.path("built.hxc"), "-o", self.path(name), *options)
                self.assertEqual(run.returncode, 0, run.stderr)
                with open(self.path(name), "rb") as file:
                    expected = file.read()
                if name.endswith(".pdf"):
                    # A PDF names the moment it was made.
                    self.assertTrue(render().startswith(b"%PDF"))
                    continue
                self.assertEqual(render(), expected)
                document.render(self.path("module-" + name), dpi=60, lang=options[1]
                                if options[0] == "--lang" else None)
                with open(self.path("module-" + name), "rb") as file:
                    self.assertEqual(file.read(), expected)

    def test_bad_pictures_raise_and_write_nothing(self):
        document = psychar.Document.build(DESCRIPTION)
        cases = [
            (lambda: document.render(format="bmp"), "svg, png or pdf"),
            (lambda: document.render(self.path("chart.txt")), "svg, png or pdf"),
            (lambda: document.render(), "give the picture's path"),
            (lambda: document.render(self.path("a.svg"), format="svg"), "give the picture's path"),
            (lambda: document.render(format="png", dpi=0), "from 1 to 2400 dots per inch"),
            (lambda: document.render(self.path("none/chart.svg")), "none"),
            (lambda: document.render(format="svg", lang="de"), "lang"),
        ]
        for render, message in cases:
            with self.subTest(message=message):
                with self.assertRaisesRegex(ValueError, message):
                    render()
        self.assertEqual(os.listdir(self.folder.name), [])

    def test_bad_descriptions_and_files_raise(self):
        bad = {"layers": [{"name": "L", "points": [{"name": "S", "t": 30}]}]}
        with self.assertRaises(ValueError):
            psychar.Document.build(bad)
        with self.assertRaises(ValueError):
            psychar.Document.open(self.path("missing.hxc"))
        with self.assertRaises(ValueError):
            psychar.Document.build(DESCRIPTION, lang="de")
        for value in (math.nan, math.inf):
            with self.assertRaisesRegex(ValueError, "^description: a number is not finite"):
                psychar.Document.build({"layers": [{"name": "L", "points": [
                    {"name": "S", "t": 30, "x": 0.01}], "processes": [
                    {"type": "heating", "start": "S", "end": "E", "target": {"t": value}}]}]})

    def test_a_path_holding_a_null_character_names_no_file(self):
        document = psychar.Document.build(DESCRIPTION)
        document.save(self.path("chart"))
        for call in [lambda: document.render(self.path("chart\0.svg")),
                     lambda: document.save(self.path("chart\0.hxc")),
                     lambda: psychar.Document.open(self.path("chart\0.hxc"))]:
            with self.assertRaisesRegex(ValueError, "^the path holds a null character$"):
                call()
        self.assertEqual(os.listdir(self.folder.name), ["chart"])


if __name__ == "__main__":
    unittest.main()
