#!/usr/bin/env python3
"""Serves a folder of the browser build on 127.0.0.1 with the headers a threaded page needs.

Cross-origin isolation (COOP same-origin + COEP require-corp) is what lets the page share
memory with its worker threads; .wasm goes out as application/wasm so it compiles while it
downloads. Usage: web-serve.py DIR [--port N] [--port-file FILE] [--quiet] [--no-isolation]
"""
import argparse
import functools
import http.server
import os
import sys


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".html": "text/html",
        ".replay": "text/plain",
        ".data": "application/octet-stream",
    }
    quiet = False

    isolate = True

    def end_headers(self):
        if self.isolate:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=0, help="0 takes a free one")
    parser.add_argument("--port-file", help="write the port here once listening")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("--no-isolation", action="store_true",
                        help="leave the isolation headers out, as a plain host would")
    args = parser.parse_args()

    IsolatedHandler.quiet = args.quiet
    IsolatedHandler.isolate = not args.no_isolation
    handler = functools.partial(IsolatedHandler, directory=args.dir)
    http.server.ThreadingHTTPServer.allow_reuse_address = True
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        port = server.server_address[1]
        print(f"Serving {args.dir} on http://127.0.0.1:{port}/", flush=True)
        if args.port_file:
            with open(args.port_file + ".tmp", "w") as f:
                f.write(f"{port}\n")
            os.replace(args.port_file + ".tmp", args.port_file)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
