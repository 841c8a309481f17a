-- Neovim's own LSP client against kobune-cli lsp: it opens a cp932 file with an error and must
-- receive the diagnostic, a hover and a definition. Run by nvim_lsp_test.sh; any failure ends
-- Neovim with status 1 and a line on standard error.

local function fail(text)
  io.stderr:write("nvim_lsp_client: " .. text .. "\n")
  vim.cmd("cquit 1")
end

local function check(condition, text)
  if not condition then fail(text) end
end

vim.o.fileencodings = "ucs-bom,utf-8,cp932"
vim.cmd("edit " .. vim.fn.fnameescape(os.getenv("CAS_FILE")))
local buffer = vim.api.nvim_get_current_buf()
check(vim.bo[buffer].fileencoding == "cp932", "the file was not read as cp932")

local client = vim.lsp.start_client({
  name = "kobune",
  cmd = { os.getenv("KOBUNE_CLI"), "lsp" },
  root_dir = vim.fn.fnamemodify(os.getenv("CAS_FILE"), ":h"),
  on_exit = function(code) if code ~= 0 then io.stderr:write("server exit " .. code .. "\n") end end,
})
check(client, "the client did not start")
vim.lsp.buf_attach_client(buffer, client)

-- The diagnostic: the label NOWHERE on line 4 is not found (error 64), in the server's words.
local arrived = vim.wait(10000, function() return #vim.diagnostic.get(buffer) > 0 end, 20)
check(arrived, "no diagnostic arrived")
local diagnostic = vim.diagnostic.get(buffer)[1]
check(diagnostic.lnum == 3 and diagnostic.col == 5 and diagnostic.end_col == 12,
      "diagnostic at " .. diagnostic.lnum .. ":" .. diagnostic.col .. "-" .. diagnostic.end_col)
check(diagnostic.message == "ラベルが見つかりません", "diagnostic says " .. diagnostic.message)
check(diagnostic.code == 64, "diagnostic code " .. tostring(diagnostic.code))

local function request(method, line, character)
  local params = {
    textDocument = vim.lsp.util.make_text_document_params(buffer),
    position = { line = line, character = character },
  }
  local answers, problem = vim.lsp.buf_request_sync(buffer, method, params, 10000)
  check(answers and answers[client], method .. " got no answer: " .. tostring(problem))
  check(not answers[client].err, method .. " failed: " .. vim.inspect(answers[client].err))
  return answers[client].result
end

-- A hover on LD (line 2) gives its help summary; one on DATA its definition line.
local hover = request("textDocument/hover", 2, 2)
check(hover and hover.contents.kind == "markdown", "no Markdown hover: " .. vim.inspect(hover))
check(hover.contents.value:find("`LD GR,adr`", 1, true), "hover says " .. hover.contents.value)
local label = request("textDocument/hover", 2, 10)
check(label and label.contents.value:find("5 行目", 1, true), "label hover " .. vim.inspect(label))

-- The definition of DATA (used on line 3) is its label on line 5.
local definition = request("textDocument/definition", 2, 10)
local location = definition and (definition.range and definition or definition[1])
check(location and location.range.start.line == 4 and location.range.start.character == 0,
      "definition " .. vim.inspect(definition))

vim.lsp.stop_client(client)
vim.wait(5000, function() return vim.lsp.client_is_stopped(client) end, 20)
io.stdout:write("nvim_lsp_client: diagnostic, hover and definition received\n")
vim.cmd("qall!")
