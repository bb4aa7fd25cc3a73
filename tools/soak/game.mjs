// The real binary, headless, driven line by line through the automation protocol
// (docs/automation.md): every request ends with `state`, whose reply closes it.
import { spawn } from "node:child_process";

const kReplyTimeoutMs = 180_000;

export class Game {
  constructor(binary, args) {
    this.proc = spawn(binary, ["--headless", "--script", "-", ...args], { stdio: ["pipe", "pipe", "pipe"] });
    this.lines = [];
    this.waiting = null;
    this.stderr = "";
    this.exited = new Promise((resolve) => this.proc.on("exit", (code, signal) => resolve({ code, signal })));
    this.proc.stdin.on("error", () => {});  // a killed game closes its end
    let partial = "";
    this.proc.stdout.on("data", (chunk) => {
      partial += chunk.toString("utf8");
      for (let nl; (nl = partial.indexOf("\n")) >= 0; ) {
        this.lines.push(partial.slice(0, nl));
        partial = partial.slice(nl + 1);
      }
      this.waiting?.();
    });
    this.proc.stderr.on("data", (chunk) => {
      this.stderr = (this.stderr + chunk.toString("utf8")).slice(-20000);
    });
    this.proc.on("exit", () => this.waiting?.());
  }

  // Runs `commands` and then `state`; the replies in order, the state last.
  async ask(commands) {
    this.proc.stdin.write([...commands, "state"].join("\n") + "\n");
    const replies = [];
    const deadline = Date.now() + kReplyTimeoutMs;
    for (;;) {
      while (this.lines.length) {
        const reply = JSON.parse(this.lines.shift());
        replies.push(reply);
        if (reply && typeof reply === "object" && !Array.isArray(reply) && "frame" in reply) return replies;
      }
      if (this.proc.exitCode !== null || this.proc.signalCode !== null)
        throw new Error(`the game ended while answering (${this.proc.exitCode ?? this.proc.signalCode}): ${this.stderr.slice(-2000)}`);
      if (Date.now() > deadline) throw new Error(`no answer to ${commands.join("; ")} within ${kReplyTimeoutMs / 1000} s`);
      await new Promise((resolve) => {
        this.waiting = resolve;
        setTimeout(resolve, 1000);
      });
      this.waiting = null;
    }
  }

  // Sends without waiting: the kill that follows lands somewhere in these frames.
  send(commands) {
    this.proc.stdin.write(commands.join("\n") + "\n");
  }

  async kill() {
    this.proc.kill("SIGKILL");
    return this.exited;
  }

  async quit() {
    this.proc.stdin.end("quit\n");
    return this.exited;
  }
}
