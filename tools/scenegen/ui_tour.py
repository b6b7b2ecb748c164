"""Screenshots of every screen and panel of the splash, title, game UI and result scenes.

    python3 tools/scenegen/ui_tour.py DIR [--bin PATH/fiverooms] [--window 540x960]

Needs the window build; runs it with SDL's offscreen driver (no desktop needed). Writes
DIR/<screen>.png and prints the list.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# (run name, start scene, seeded store or None, script lines with {out} for the folder)
RUNS = [
    ("splash", None, None, [
        "screenshot {out}/splash.png",
    ]),
    ("title", "Menu", {"IsContinue": 1}, [
        "wait 1",
        "screenshot {out}/title_glide.png",
        "wait 3.2",
        "screenshot {out}/title.png",
        "click /Canvas/Buttons/StartButton",
        "screenshot {out}/title_confirmation.png",
        "click /Canvas/StartConfirmationPanel/NoButton",
        "click /Canvas/Buttons/OptionButton",
        "screenshot {out}/title_options.png",
        "click /Canvas/OptionPanel/BackButton",
        "click /Canvas/Buttons/CreditButton",
        "screenshot {out}/title_credits.png",
        "click /Canvas/CreditPanel/CreditScrollbar",
        "screenshot {out}/title_credits_scrolled.png",
        "click /Canvas/CreditPanel/BackButton",
        "click /Canvas/Buttons/ContinueButton",
        "wait 0.75",
        "screenshot {out}/title_to_game.png",
    ]),
    ("game", "Game", {"IsContinue": 2, "RockPaperScissors": 1, "MatchBou": 1, "MatchBako": 1,
                      "TvRemoteController": 1, "Pai_1": 1}, [
        "screenshot {out}/game.png",
        "click /Canvas/ItemBox/Slot0",
        "frames 2",
        "screenshot {out}/game_selected.png",
        "click /Canvas/MenuButton",
        "screenshot {out}/game_menu.png",
        "click /Canvas/Menu/MenuPanel/HintButton",
        "screenshot {out}/game_hint.png",
        "wait 0.6",
        "click /Canvas/Menu/HintPanel/WatchButton",
        "wait 1",
        "screenshot {out}/game_ad.png",
        "wait 4.5",
        "click /AdStandIn/Close",
        "frames 1",
        "screenshot {out}/game_reward.png",
        "click /Canvas/RewardPanel/CloseButton",
        "click /Canvas/Menu/MenuPanel/TitleButton",
        "screenshot {out}/game_title_confirmation.png",
        "click /Canvas/Menu/TitlePanel/BackButton",
        "click /Canvas/Menu/MenuPanel/SoundButton",
        "screenshot {out}/game_sound.png",
        "click /Canvas/Menu/SoundPanel/BackButton",
        "click /Canvas/Menu/MenuPanel/ShareButton",
        "frames 2",
        "screenshot {out}/game_share.png",
        "click /Canvas/Menu/MenuPanel/BackButton",
        "wait 3",
        "click /Canvas/ItemBox/Slot2",
        "wait 0.5",
        "screenshot {out}/game_combination_start.png",
        "wait 2.3",
        "screenshot {out}/game_combination_result.png",
        "wait 2.2",
        "screenshot {out}/game_combined.png",
    ]),
    ("result", "Result", None, [
        "screenshot {out}/result.png",
    ]),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--bin", default=os.environ.get("FIVEROOMS_BIN", os.path.join(ROOT, "build", "debug", "fiverooms")))
    ap.add_argument("--window", default="540x960")
    a = ap.parse_args()
    out = os.path.abspath(a.dir)
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for name, scene, store, lines in RUNS:
            script = os.path.join(work, name + ".play")
            with open(script, "w", encoding="utf-8") as f:
                f.write("\n".join(line.format(out=out) for line in lines) + "\n")
            cmd = [a.bin, "--assets", os.path.join(ROOT, "assets"), "--window", a.window,
                   "--prefs", os.path.join(work, name + ".prefs"), "--reset", "--script", script]
            if scene:
                cmd += ["--scene", scene]
            if store:
                seed = os.path.join(work, name + ".seed.json")
                with open(seed, "w") as f:
                    json.dump({"version": 1, "int": store, "float": {}}, f)
                cmd += ["--seed-prefs", seed]
            r = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if r.returncode != 0:
                failed = True
                print(f"{name}: exit {r.returncode}\n{r.stderr[-2000:]}", file=sys.stderr)
    for p in sorted(os.listdir(out)):
        if p.endswith(".png"):
            print(os.path.join(out, p))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
