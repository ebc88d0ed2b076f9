"""Loopback Socket.IO peer for the client tests (Debian's python3-socketio
with aiohttp). Prints its port, then serves until killed or until its stdin closes (so it
never outlives the test that started it).

argv: the token a game client (one that names its game in the query) must
send in its "token" header; a client without a game kind connects freely.
Events: "ping_me" is answered under the same name with the same arguments;
"chat" is answered with "res"; "kick" disconnects the client.
"""
import asyncio
import sys
from urllib.parse import parse_qs

import socketio
from aiohttp import web

TOKEN = sys.argv[1]
sio = socketio.AsyncServer(async_mode="aiohttp", logger=False, engineio_logger=False)


@sio.event
async def connect(sid, environ, auth=None):
    query = parse_qs(environ.get("QUERY_STRING", ""))
    if "game" in query and (environ.get("HTTP_TOKEN") != TOKEN or "token" in query):
        raise socketio.exceptions.ConnectionRefusedError("bad token")
    await sio.save_session(sid, {"game": query.get("game", [""])[0]})


@sio.on("ping_me")
async def ping_me(sid, *args):
    session = await sio.get_session(sid)
    await sio.emit("ping_me", (session["game"], *args), to=sid)


@sio.on("chat")
async def chat(sid, *args):
    await sio.emit("res", ("got", *args), to=sid)


@sio.on("kick")
async def kick(sid, *args):
    await sio.disconnect(sid)


async def main():
    app = web.Application()
    sio.attach(app)
    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", 0)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    print(port, flush=True)
    done = asyncio.Event()
    loop = asyncio.get_running_loop()

    def on_stdin():
        if not sys.stdin.buffer.read1(1024):
            done.set()

    loop.add_reader(sys.stdin.fileno(), on_stdin)
    await done.wait()


asyncio.run(main())
