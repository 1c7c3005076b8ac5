"""Web pages on 127.0.0.1 for the client's web panels: serves the pages it is
given (path -> HTML bytes), answers any other path 404, and records every path
asked for."""
import http.server
import threading


class PageServer:
    def __init__(self, pages):
        self.pages = pages
        self.requested = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                owner._answer(self)

            def log_message(self, *args):
                pass

        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)

    def start(self):
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        return self

    def stop(self):
        self._server.shutdown()
        self._server.server_close()

    def url(self, path):
        return b"http://127.0.0.1:%d%s" % (self._server.server_address[1], path)

    def _answer(self, request):
        self.requested.append(request.path)
        body = self.pages.get(request.path)
        if body is None:
            request.send_error(404)
            return
        request.send_response(200)
        request.send_header("Content-Type", "text/html; charset=utf-8")
        request.send_header("Content-Length", str(len(body)))
        request.end_headers()
        request.wfile.write(body)
