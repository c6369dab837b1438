"""Reads a calendar file with python3-icalendar and prints its events as
JSON, for the page's tests to hold against what ical.js reads.

    python3 read_ics.py FILE
"""
import json
import sys

from icalendar import Calendar

with open(sys.argv[1], "rb") as f:
    calendar = Calendar.from_ical(f.read())

events = []
for event in calendar.walk("VEVENT"):
    alarms = [str(a.get("TRIGGER").to_ical(), "ascii") for a in event.walk("VALARM")]
    events.append({
        "uid": str(event.get("UID")),
        "summary": str(event.get("SUMMARY")),
        "description": str(event.get("DESCRIPTION")),
        "start": event.get("DTSTART").dt.isoformat(),
        "end": event.get("DTEND").dt.isoformat(),
        "alarms": alarms,
    })
print(json.dumps({"name": str(calendar.get("X-WR-CALNAME")), "events": events}, ensure_ascii=False))
