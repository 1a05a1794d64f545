// The staff console in a real browser against a running reference server: staff sign in, take a
// customer's request from NEW to CLOSED with the estimate and payment slip uploaded, answer a
// complaint, add a shade and a banner and adjust points; every change is then read back through
// the app's own requests. Every console page is saved as build/screenshots/admin-*.png.
//
//   node console.test.mjs    (QUELLIX_SERVER_BIN, QUELLIX_SOURCE_DIR, SCREENSHOT_DIR from ctest)
import { chromium } from "playwright-core";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { deflateSync } from "node:zlib";

const serverBin = process.env.QUELLIX_SERVER_BIN;
const sourceDir = process.env.QUELLIX_SOURCE_DIR;
const shots = process.env.SCREENSHOT_DIR;
assert.ok(serverBin && sourceDir && shots, "QUELLIX_SERVER_BIN, QUELLIX_SOURCE_DIR and SCREENSHOT_DIR must be set");
mkdirSync(shots, { recursive: true });
const ext = JSON.parse(readFileSync(path.join(sourceDir, "config/app.json"), "utf8")).AuthenticationManager;

function findChromium() {
  if (process.env.CHROMIUM_PATH) return process.env.CHROMIUM_PATH;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const p = path.join(dir, name);
      if (existsSync(p)) return p;
    }
  }
  throw new Error("chromium is not on PATH (Debian: apt-get install chromium)");
}

// A small valid PNG of one colour, for the banner upload.
function png(width, height, [r, g, b]) {
  const table = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (buf) => {
    let c = 0xffffffff;
    for (const byte of buf) c = table[(c ^ byte) & 255] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([len, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const row = Buffer.alloc(1 + width * 3);
  for (let x = 0; x < width; x++) row.set([r, g, b], 1 + x * 3);
  const raw = Buffer.concat(Array.from({ length: height }, () => row));
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(raw)),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}
const pdf = (title) => Buffer.from(`%PDF-1.4\n% ${title}\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n`, "latin1");

const work = mkdtempSync(path.join(tmpdir(), "tovira-console-"));
const db = path.join(work, "tovira.db");
let server;
let browser;

async function startServer() {
  server = spawn(serverBin, ["serve", "--port", "0", "--db", db, "--log", path.join(work, "server.log")], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const lines = createInterface({ input: server.stdout });
  const first = await new Promise((resolve, reject) => {
    lines.once("line", resolve);
    server.once("exit", (code) => reject(new Error("the server stopped with " + code)));
  });
  const m = /listening on (http:\/\/[^ ]+)/.exec(first);
  assert.ok(m, "unexpected first line: " + first);
  return m[1];
}

// The app's requests: the envelope's data, with the bearer token as the app sends it.
function appClient(base) {
  let token = "";
  const call = async (method, endpoint, body) => {
    const res = await fetch(base + "/api" + endpoint, {
      method,
      headers: { "Content-Type": "application/json", Authorization: "bearer " + token },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await res.json();
    assert.ok(res.ok, `${method} ${endpoint}: ${res.status} ${json.message}`);
    return json.data;
  };
  return {
    call,
    // A raw body, as the app sends a picture; the answer's status and data.
    async upload(endpoint, buffer, type) {
      const res = await fetch(base + "/api" + endpoint, {
        method: "POST",
        headers: { "Content-Type": type, Authorization: "bearer " + token },
        body: buffer,
      });
      return { status: res.status, data: (await res.json()).data };
    },
    async fetch(endpoint) {
      return fetch(base + "/api" + endpoint, { headers: { Authorization: "bearer " + token } });
    },
    async login(phone, password) {
      token = (await call("POST", ext.signInURLExt, { phoneNumber: phone, password, fcmToken: null })).token;
    },
  };
}

function addStaff(phone, role, name) {
  return execFileSync(serverBin, ["staff", "add", "--db", db, "--phone", phone, "--role", role, "--name", name], {
    encoding: "utf8",
    stdio: ["ignore", "pipe", "ignore"],
  }).trim();
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, `admin-${name}.png`), fullPage: true });
}

// Signs in; a first sign-in leads to the password page, where a new one is chosen.
async function signIn(page, base, phone, password, newPassword, shotName) {
  await page.goto(base + "/admin/");
  await page.getByLabel("Mobile number").fill(phone);
  await page.getByLabel("Password", { exact: true }).fill(password);
  if (shotName) await shot(page, shotName);
  await page.getByRole("button", { name: "Sign in" }).click();
  await page.waitForURL(/\/admin\/password$/);
  await page.getByLabel("Current password").fill(password);
  await page.getByLabel(/^New password \(/).fill(newPassword);
  await page.getByLabel("New password again").fill(newPassword);
  if (shotName) await shot(page, "password");
  await page.getByRole("button", { name: "Save the password" }).click();
  await page.waitForURL((url) => !url.pathname.endsWith("/password"));
}

async function signOut(page) {
  await page.getByRole("button", { name: "Sign out" }).click();
  await page.waitForURL(/\/admin\/login$/);
}

async function main() {
  const base = await startServer();
  const consultantPassword = addStaff("01811111111", "consultant", "Karim Uddin");
  const supportPassword = addStaff("01822222222", "support", "Rina Das");
  assert.match(consultantPassword, /^[a-z2-9]{12}$/);

  // The customer asks for a job with the shades, estimate and picture of a painted room, and files
  // a complaint, as the app does.
  const app = appClient(base);
  await app.login("01700000000", "tovira123");
  const shadeCard = await app.call("GET", ext.toviraColorCodesExt);
  // A warm shade for the walls and a cool one for the ceiling, so the swatches tell them apart.
  const wall = shadeCard.find((s) => s.r - s.b > 80);
  const ceiling = shadeCard.find((s) => s.b - s.r > 80);
  await app.call("POST", ext.requestServiceExt, {
    typeOfRequirementId: 1, districtId: 47, thanaId: 365, addressLine1: "House 7, Road 2",
    customerName: "Nadia Islam", customerPhoneNo: "01700000000", requirementDetail: "The <b>hall</b> & stairs",
    IsCampaignLead: false, isPointRedemptionEnabled: false, redeemedPoints: 0,
    shades: [{ surface: "Walls", code: wall.shadeCode }, { surface: "Ceiling <i>high</i>", code: ceiling.shadeCode }],
    estimate: {
      rows: [
        { surface: "Walls", code: wall.shadeCode, area: 42.5, litres: 6.8, packages: "2 × 4 L, 1 × 1 L", price: 7350 },
        { surface: "Ceiling", code: ceiling.shadeCode, area: 16, litres: 2.2, packages: "1 × 4 L", price: 2520 },
      ],
      total: 9870,
    },
  });
  const requests = await app.call("GET", ext.requestServiceExt);
  const job = requests.find((r) => r.requirementDetail === "The <b>hall</b> & stairs");
  assert.ok(job, "the new request is listed");
  const workId = job.workId;
  const room = readFileSync(path.join(sourceDir, "qml/images/rooms/living/base.jpg"));
  const attached = await app.upload(ext.requestServiceExt + "/" + job.id + "/picture", room, "image/jpeg");
  assert.equal(attached.status, 200);
  assert.equal(attached.data.pictureUrl, "/api" + ext.requestServiceExt + "/" + job.id + "/picture");
  assert.equal((await app.fetch(ext.requestServiceExt + "/" + job.id + "/picture")).headers.get("content-type"), "image/jpeg");
  await app.call("POST", ext.submitComplaintExt, { complainType: 2, complainDetails: "The shade looks darker than the card" });
  const pointsBefore = (await app.call("GET", ext.loyaltyDataExt + "01700000000")).user.points;

  browser = await chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const cspErrors = [];
  page.on("console", (m) => {
    if (m.type() === "error" && /Content Security Policy|Refused to/.test(m.text())) cspErrors.push(m.text());
  });

  // The admin: first sign-in with the demo password, assigns the job to the consultant.
  await signIn(page, base, "01800000000", "tovira-admin", "admin-secret-1", "login");
  await page.goto(base + "/admin/jobs");
  await shot(page, "jobs");
  await page.getByRole("link", { name: workId, exact: true }).click();
  await page.getByLabel("Consultant").selectOption({ label: "Karim Uddin (01811111111)" });
  await page.getByRole("button", { name: "Assign" }).click();
  await page.getByText("Karim Uddin, 01811111111").first().waitFor();
  // Text the customer wrote is shown as text, never as markup.
  assert.equal(await page.locator("dd b").count(), 0);
  await page.getByText("The <b>hall</b> & stairs").waitFor();
  await signOut(page);

  // The consultant: sees the job, takes each lead from NEW to CLOSED.
  await signIn(page, base, "01811111111", consultantPassword, "consultant-secret-1");
  await page.goto(base + "/admin/jobs");
  await page.getByRole("link", { name: workId, exact: true }).click();
  // The design the customer sent: the picture (served behind the session), the shades, the estimate.
  const picture = page.getByRole("img", { name: "The customer's painted picture" });
  await picture.waitFor();
  await page.waitForFunction(() => document.querySelector(".design-picture img")?.naturalWidth > 0);
  const shades = page.getByRole("table", { name: "Shades chosen for each surface" });
  assert.deepEqual(await shades.locator("tbody tr").evaluateAll((rows) => rows.map((r) => r.innerText.trim().split(/\t/))),
    [[wall.shadeCode, wall.name, "Walls"], [ceiling.shadeCode, ceiling.name, "Ceiling <i>high</i>"]]);
  assert.equal(await shades.locator("svg.swatch rect").first().getAttribute("fill"),
    "#" + [wall.r, wall.g, wall.b].map((c) => Number(c).toString(16).padStart(2, "0")).join(""));
  const estimateTable = page.getByRole("table", { name: "The customer's paint estimate" });
  await estimateTable.getByRole("cell", { name: "2 × 4 L, 1 × 1 L" }).waitFor();
  await estimateTable.getByRole("cell", { name: "42.5", exact: true }).waitFor();
  await estimateTable.getByRole("cell", { name: "9870 BDT" }).waitFor();
  await shot(page, "job-design");
  // Without the staff session the picture is not there.
  const outside = await fetch(base + "/admin/jobs/" + workId + "/picture", { redirect: "manual" });
  assert.notEqual(outside.headers.get("content-type"), "image/jpeg");
  await page.getByLabel("Estimate (PDF)").setInputFiles({ name: "estimate.pdf", mimeType: "application/pdf", buffer: pdf("estimate") });
  await page.getByRole("button", { name: "Upload the estimate and start (WIP)" }).click();
  await page.getByRole("button", { name: "Won" }).waitFor();
  await page.getByRole("button", { name: "Won" }).click();
  await page.getByLabel("Amount paid (BDT)").fill("25000");
  // A picture is refused where a PDF is needed, and the refusal is shown in the form.
  await page.getByLabel("Payment slip (PDF)").setInputFiles({ name: "slip.png", mimeType: "image/png", buffer: png(4, 4, [1, 2, 3]) });
  await page.getByRole("button", { name: "Upload the payment slip and complete" }).click();
  await page.getByRole("alert").filter({ hasText: "The file must be a PDF document" }).waitFor();
  await page.getByLabel("Payment slip (PDF)").setInputFiles({ name: "slip.pdf", mimeType: "application/pdf", buffer: pdf("slip") });
  await page.getByRole("button", { name: "Upload the payment slip and complete" }).click();
  await page.getByRole("button", { name: "Close (payment settled)" }).click();
  await page.getByText("No further step.").waitFor();
  await page.getByText("250 loyalty points credited").first().waitFor();
  await shot(page, "job");
  // Pages outside the consultant's role are refused by the server.
  const refused = await page.goto(base + "/admin/shades");
  assert.equal(refused.status(), 403);
  await page.goto(base + "/admin/jobs/10001");
  assert.equal(await page.getByRole("heading", { name: "Not allowed" }).count(), 1);
  await shot(page, "forbidden");
  await page.goto(base + "/admin/jobs");
  await signOut(page);

  // The customer sees the closed lead with the uploaded estimate and slip, and the points.
  const after = (await app.call("GET", ext.requestServiceExt)).find((r) => r.workId === workId);
  assert.deepEqual(after.serviceRequisitionDetails.map((l) => l.stage), ["CLOSED"]);
  assert.equal(after.serviceRequisitionDetails[0].colorConsultantName, "Karim Uddin");
  const estimate = after.serviceRequisitionDetails[0].financialEstimateUrl;
  assert.equal(estimate.length, 1);
  assert.equal(await (await fetch(base + "/files/" + estimate[0].reportUrl)).text(), pdf("estimate").toString("latin1"));
  assert.equal(after.paymentSlipUrl.length, 1);
  assert.equal(await (await fetch(base + "/files/" + after.paymentSlipUrl[0].reportUrl)).text(), pdf("slip").toString("latin1"));
  assert.equal((await app.call("GET", ext.loyaltyDataExt + "01700000000")).user.points, pointsBefore + 250);

  // Support answers the complaint.
  await signIn(page, base, "01822222222", supportPassword, "support-secret-1");
  await page.waitForURL(/\/admin\/complaints/);
  await shot(page, "complaints");
  await page.getByRole("link", { name: /^#\d+$/ }).first().click();
  await page.getByLabel("Answer to the customer (shown in the app)").fill("We will send a consultant to compare the shade.");
  await page.getByRole("button", { name: "Send the answer" }).click();
  await page.getByRole("heading", { name: /^Answer sent/ }).waitFor();
  await shot(page, "complaint");
  assert.equal((await page.goto(base + "/admin/jobs")).status(), 403);
  await page.goto(base + "/admin/complaints");
  await signOut(page);
  const complaints = await app.call("GET", ext.submitComplaintExt);
  assert.equal(complaints[0].answer, "We will send a consultant to compare the shade.");
  assert.equal(complaints[0].status, "ANSWERED");

  // The admin: catalogue, content and points.
  await page.getByLabel("Mobile number").fill("01800000000");
  await page.getByLabel("Password", { exact: true }).fill("admin-secret-1");
  await page.getByRole("button", { name: "Sign in" }).click();
  await page.waitForURL(/\/admin\/jobs/);

  await page.goto(base + "/admin/shades");
  await page.getByLabel("Code", { exact: true }).fill("zz9001");
  await page.getByLabel("Colour").fill("#3366cc");
  await page.getByLabel("Family", { exact: true }).fill("Blues");
  await page.getByRole("button", { name: "Add the shade" }).click();
  await page.getByRole("heading", { name: "Shade ZZ9001" }).waitFor();
  await shot(page, "shade");
  await page.goto(base + "/admin/shades?q=BL");
  await shot(page, "shades");
  const catalogue = await app.call("GET", ext.toviraColorCodesExt);
  const added = catalogue.find((s) => s.shadeCode === "ZZ9001");
  assert.deepEqual([added.r, added.g, added.b, added.isActive], ["51", "102", "204", true]);

  await page.goto(base + "/admin/banners");
  await page.getByLabel("Title", { exact: true }).last().fill("Monsoon offer");
  await page.getByLabel("Text", { exact: true }).last().fill("Waterproofing at 10% off");
  await page.getByLabel("Order").last().fill("0");
  await page.getByLabel("Picture").setInputFiles({ name: "b.png", mimeType: "image/png", buffer: png(1080, 480, [4, 120, 185]) });
  await page.getByRole("button", { name: "Upload the banner" }).click();
  await page.getByRole("img", { name: "Monsoon offer" }).waitFor();
  await shot(page, "banners");
  const banners = (await app.call("GET", ext.loyaltyDataExt)).promotionalBanners;
  assert.equal(banners[0].name, "Monsoon offer");
  assert.equal((await fetch(base + "/files/" + banners[0].imageUrl)).headers.get("content-type"), "image/png");

  await page.goto(base + "/admin/customers");
  await page.getByLabel("Mobile number").fill("01700000000");
  await page.getByRole("button", { name: "Look up" }).click();
  await page.getByLabel("Points to add (negative to take off)").fill("-50");
  await page.getByLabel("Reason (recorded)").fill("Points used at the dealer by phone");
  await page.getByRole("button", { name: "Adjust" }).click();
  await page.getByText("-50: Points used at the dealer by phone").waitFor();
  await shot(page, "customers");
  assert.equal((await app.call("GET", ext.loyaltyDataExt + "01700000000")).user.points, pointsBefore + 200);

  await page.goto(base + "/admin/staff");
  await page.getByLabel("Name").fill("Sumon Mia");
  await page.getByLabel("Mobile number").fill("01833333333");
  await page.getByLabel("Role").selectOption("consultant");
  await page.getByRole("button", { name: "Add" }).click();
  assert.match(await page.locator("#one-time-password").innerText(), /^[a-z2-9]{12}$/);
  await shot(page, "staff-added");

  for (const name of ["faq", "campaigns", "staff", "audit"]) {
    await page.goto(base + "/admin/" + name);
    await shot(page, name);
  }
  await page.goto(base + "/admin/audit");
  await page.getByRole("cell", { name: "points adjusted" }).waitFor();
  await page.getByRole("cell", { name: "lead " + workId + "01 CLOSED" }).waitFor();

  // The console on a phone.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.goto(base + "/admin/jobs/" + workId);
  await shot(page, "phone-job");

  assert.deepEqual(cspErrors, [], "the pages run under their security policy without errors");
  console.log("console browser test passed");
}

try {
  await main();
} finally {
  if (browser) await browser.close();
  if (server) server.kill("SIGTERM");
  rmSync(work, { recursive: true, force: true });
}
