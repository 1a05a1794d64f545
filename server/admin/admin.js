// Uploads of the staff console: the chosen file travels as the request body with its own type,
// the form's other fields in the query, and the CSRF token in a header. The answer names the
// page to open next; a refusal's text is shown in the form.
"use strict";
document.addEventListener("submit", async (event) => {
  const form = event.target;
  if (!(form instanceof HTMLFormElement) || !form.hasAttribute("data-upload")) return;
  event.preventDefault();
  const input = form.querySelector("input[type=file]");
  const alert = form.querySelector("[role=alert]");
  const button = form.querySelector("button[type=submit]");
  const file = input && input.files && input.files[0];
  if (!file) {
    if (alert) alert.textContent = "Choose a file first.";
    return;
  }
  const params = new URLSearchParams();
  for (const [key, value] of new FormData(form)) {
    if (key !== "csrf" && typeof value === "string") params.append(key, value);
  }
  const token = form.querySelector("input[name=csrf]").value;
  const type = input.dataset.type || file.type || "application/octet-stream";
  if (alert) alert.textContent = "";
  if (button) button.disabled = true;
  try {
    const query = params.toString();
    const answer = await fetch(form.action + (query ? "?" + query : ""), {
      method: "POST",
      headers: { "Content-Type": type, "X-CSRF-Token": token },
      body: file,
      credentials: "same-origin",
    });
    const text = await answer.text();
    if (answer.ok) {
      window.location.assign(text.startsWith("/admin/") ? text : window.location.href);
      return;
    }
    let message = text;
    try {
      message = JSON.parse(text).message || text; // the server's own refusals (a body too large)
    } catch (_) {}
    if (alert) alert.textContent = message || "The upload failed (" + answer.status + ").";
  } catch (_) {
    if (alert) alert.textContent = "The server could not be reached. Please try again.";
  } finally {
    if (button) button.disabled = false;
  }
});
