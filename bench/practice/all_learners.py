#!/usr/bin/env python3
"""Every learner file through practice_sim with the three policies, as one Markdown table.

usage: all_learners.py PRACTICE_SIM [--children N] [--exercises M] [--seeds 1,2,3] [FILE.json ...]
Without files: the two default files and every file under learners/. The runs go two at a time."""
import argparse
import concurrent.futures
import glob
import json
import os
import subprocess

here = os.path.dirname(os.path.abspath(__file__))
p = argparse.ArgumentParser()
p.add_argument("sim")
p.add_argument("--children", type=int, default=2000)
p.add_argument("--exercises", type=int, default=60)
p.add_argument("--seeds", default="1")
p.add_argument("files", nargs="*")
a = p.parse_args()
files = a.files or [os.path.join(here, "learner-default.json"), os.path.join(here, "learner-letters.json")] + sorted(
    glob.glob(os.path.join(here, "learners", "*.json")))
seeds = [int(s) for s in a.seeds.split(",")]


def run(job):
    f, policy, seed = job
    out = subprocess.run([a.sim, "--learner", f, "--children", str(a.children), "--exercises", str(a.exercises),
                          "--policy", policy, "--seed", str(seed)], check=True, capture_output=True, text=True)
    return job, json.loads(out.stdout)


jobs = [(f, pol, s) for f in files for pol in ("uniform", "adaptive", "oracle") for s in seeds]
with concurrent.futures.ThreadPoolExecutor(2) as pool:
    got = dict(pool.map(run, jobs))

print("| learner | uniform | adaptive | oracle | (ada − uni) / (ora − uni) | success 21+ uni / ada | calibration uni / ada |")
print("| --- | --- | --- | --- | --- | --- | --- |")
for f in files:
    def mean(policy, key):
        return sum(got[(f, policy, s)][key] for s in seeds) / len(seeds)
    u, d, o = (mean(pol, "mastered_mean") for pol in ("uniform", "adaptive", "oracle"))
    ratios = [(got[(f, "adaptive", s)]["mastered_mean"] - got[(f, "uniform", s)]["mastered_mean"]) /
              max(1e-9, got[(f, "oracle", s)]["mastered_mean"] - got[(f, "uniform", s)]["mastered_mean"]) for s in seeds]
    ratio = " ".join(f"{r:.2f}" for r in ratios)
    print(f"| {os.path.basename(f)[:-5]} | {u:.2f} | {d:.2f} | {o:.2f} | {ratio} | "
          f"{mean('uniform', 'success_rate_after_20'):.3f} / {mean('adaptive', 'success_rate_after_20'):.3f} | "
          f"{mean('uniform', 'calibration_error'):.3f} / {mean('adaptive', 'calibration_error'):.3f} |")
