"""./run.sh configures the build only when build/ has none: every later run
goes straight to the build step, which configures again by itself when a
CMakeLists.txt changed. Run on a copy of the script with cmake, the package
check and the demo standing in."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Records its arguments; a configure writes the build system, as cmake does.
FAKE_CMAKE = """#!/bin/sh
echo "$*" >> "$CMAKE_CALLS"
if [ "$1" = -S ]; then mkdir -p build && touch build/build.ninja; fi
"""


def executable(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class RunScriptTest(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix="mjrun-sh-")
        self.addCleanup(shutil.rmtree, self.tree)
        shutil.copy2(os.path.join(ROOT, "run.sh"), self.tree)
        executable(os.path.join(self.tree, "scripts", "setup.sh"), "#!/bin/sh\n")
        executable(os.path.join(self.tree, "tests", "e2e", "demo.py"), "")
        executable(os.path.join(self.tree, "bin", "cmake"), FAKE_CMAKE)
        self.calls = os.path.join(self.tree, "calls")

    def run_script(self):
        """The cmake calls of one ./run.sh."""
        if os.path.exists(self.calls):
            os.unlink(self.calls)
        env = dict(os.environ, CMAKE_CALLS=self.calls,
                   PATH=os.path.join(self.tree, "bin") + os.pathsep + os.environ["PATH"])
        subprocess.run([os.path.join(self.tree, "run.sh")], env=env, check=True, stdout=subprocess.DEVNULL)
        with open(self.calls) as f:
            return [line.split()[0] for line in f]

    def test_configures_the_first_time_only(self):
        self.assertEqual(self.run_script(), ["-S", "--build"])
        self.assertEqual(self.run_script(), ["--build"])


if __name__ == "__main__":
    unittest.main()
